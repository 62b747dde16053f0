#pragma once

#include <QString>
#include <QVariant>

namespace store {
class Recordset;
}

// When and how often one ball was drawn, from a draw list that lists the newest draw first: what the ball data
// screens show.
namespace analysis {

struct LastDrawn {
    bool found = false;
    int drawsAgo = 0;  // the draws newer than the one found: 0 for the latest draw
    QString day;
    QVariant date;
};

struct BallHistory {
    LastDrawn asMainBall;
    LastDrawn asExtraBall;  // the bonus ball, or the thunderball
    int mainBallCount = 0;
    int extraBallCount = 0;
};

// One walk of ukmainlist from its first record to past its last for ball n: the newest draw holding it among
// Ball1 to Ball6 and the newest holding it as the bonus, and how often it is each. Every value is read as a
// typed number is read and compared with n as a number.
BallHistory MainBallHistory(store::Recordset& list, int n);

// The same over ukthunderlist with Ball1 to Ball5 and, when lookAtThunderball, the thunderball.
BallHistory ThunderballBallHistory(store::Recordset& list, int n, bool lookAtThunderball);

// The ball number in two digits: 5 is "05", 25 is "25".
QString TwoDigitNumber(int n);

// The line of the last drawing: lead, the draws ago with a leading blank, " draws ago, on ", the day name, the
// date as day, full month name and year, and "."; or never when the ball was not found.
QString LastDrawnLine(const QString& lead, const LastDrawn& last, const QString& never);

// "This ball has been drawn", the count with a leading blank and the tail; empty for a count of 0.
QString TimesLine(int count, const QString& tail);

}  // namespace analysis
