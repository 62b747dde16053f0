#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

class QWidget;

namespace kit {
class BallRow;
}
namespace store {
class ModMain;
class Recordset;
}  // namespace store

// The steps that storing a main or a Thunderball draw shares.
namespace draws {

// The draw kinds as the duplicate-date dialog knows them.
inline constexpr int MainDrawKind = 1;
inline constexpr int ThunderballDrawKind = 2;

// The dialog's answers.
inline constexpr int AddNewDrawAnswer = 1;
inline constexpr int OverwriteDrawAnswer = 2;
inline constexpr int CancelAnswer = 3;

// The whole-screen checks of the draw screens' boxes (box 0 the bonus or the thunderball, 1 on the balls),
// values read as every typed number: a main draw's seven values 1 to 49 and all different; a Thunderball
// draw's five balls 1 to 34 and all different, its thunderball 1 to 14, which may equal a ball.
bool MainDrawValid(const kit::BallRow& boxes);
bool ThunderballDrawValid(const kit::BallRow& boxes);

// Sets DuplicateDateAction to the draw kind, shows frmmsgbox1 modally and gives its answer.
int AskDuplicateDate(store::ModMain& mm, int kind, QWidget* parent);

// Steps 4 and 5 of a store: looks for a stored draw of that date (which then stays current) and, when there is
// one, asks frmmsgbox1 what to do. Gives whether to overwrite it, or nothing when the user cancelled, after
// telling him that the data has not been stored.
std::optional<bool> OverwriteForDate(store::ModMain& mm, store::Recordset& draws, int kind, const QDate& date,
                                     QWidget* parent);

// Writes a draw: a new row (the new key, Day and Date, then the values), or over the current row (the values
// only), then reads the list again. values are the columns from Ball1 on, in order. When the database refuses
// the row, nothing is written, the pending row is dropped, a message says so, and the result is false.
bool WriteDraw(store::Recordset& draws, store::Recordset& list, bool overwrite, const QDate& date,
               const QStringList& values);

}  // namespace draws
