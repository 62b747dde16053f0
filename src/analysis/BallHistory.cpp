/*
 * Finds a ball's newest draw and its totals in one pass over a draw list, then words them as lines
 * of text. Both histories share Walk and differ in row type, number of main balls and extra
 * column. A record's place in the list is its draws ago, so the list must run newest first; the
 * walk moves the recordset's own cursor.
 */
#include "analysis/BallHistory.h"

#include <QDate>

#include "analysis/AnalysisTexts.h"
#include "kit/Dates.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Recordset.h"
#include "store/Rows.h"

namespace analysis {
namespace {

void Remember(LastDrawn& last, int index, const QString& day, const QVariant& date) {
    last.found = true;
    last.drawsAgo = index;
    last.day = day;
    last.date = date;
}

// Walks the list once; extraValue gives a row's bonus or thunderball, or nothing is looked for when it is null.
template <typename Row>
BallHistory Walk(store::Recordset& list, int n, int mainBalls, double (Row::*extraValue)() const) {
    BallHistory h;
    if (list.IsEmpty()) return h;
    int index = 0;
    for (list.MoveFirst(); !list.IsEOF(); list.MoveNext(), ++index) {
        const Row row = Row::Current(list);
        bool inMainBalls = false;
        // There is no early exit, so a number held twice in one row counts twice.
        for (int i = 0; i < mainBalls; ++i) {
            if (row.BallValue(i) == n) {
                inMainBalls = true;
                ++h.mainBallCount;
            }
        }
        // Only the first match is remembered, which is the newest; later ones just add to the
        // counts.
        if (inMainBalls && !h.asMainBall.found) Remember(h.asMainBall, index, row.day, row.date);
        if (extraValue && (row.*extraValue)() == n) {
            ++h.extraBallCount;
            if (!h.asExtraBall.found) Remember(h.asExtraBall, index, row.day, row.date);
        }
    }
    return h;
}

QString DateText(const QVariant& date) {
    // Only a valid QDate is formatted; any other stored value appears as its own text.
    if (date.typeId() == QMetaType::QDate && date.toDate().isValid())
        return kit::PatternDate(date.toDate(), QStringLiteral("d MMMM yyyy"));
    return store::TextValue(date);
}

}  // namespace

BallHistory MainBallHistory(store::Recordset& list, int n) {
    return Walk<store::MainDrawRow>(list, n, lottery::MainDrawBalls, &store::MainDrawRow::BonusValue);
}

BallHistory ThunderballBallHistory(store::Recordset& list, int n, bool lookAtThunderball) {
    return Walk<store::ThunderballDrawRow>(list, n, lottery::ThunderballDrawBalls,
                                           lookAtThunderball ? &store::ThunderballDrawRow::ThunderballValue : nullptr);
}

QString TwoDigitNumber(int n) {
    const QString text = lottery::SignedNumberText(n);
    // SignedNumberText leads with a blank: 5 is " 5", whose last character gives "05". Numbers
    // above 99 would lose their leading digits.
    return n < 10 ? QStringLiteral("0") + text.right(1) : text.right(2);
}

QString LastDrawnLine(const QString& lead, const LastDrawn& last, const QString& never) {
    if (!last.found) return never;
    return lead + lottery::SignedNumberText(last.drawsAgo) + DrawsAgoOn + last.day + QStringLiteral(" ") +
           DateText(last.date) + QStringLiteral(".");
}

QString TimesLine(int count, const QString& tail) {
    return count == 0 ? QString() : HasBeenDrawn + lottery::SignedNumberText(count) + tail;
}

}  // namespace analysis
