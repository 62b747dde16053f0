/*
 * Checks a typed draw, settles what happens when its date is already stored, and writes it.
 * OverwriteForDate leaves the matching draw current and its result becomes WriteDraw's overwrite
 * flag, so the table must not be moved between the two calls.
 */
#include "draws/DrawStore.h"

#include "draws/DrawTexts.h"
#include "draws/frmmsgbox1.h"
#include "kit/BallBox.h"
#include "kit/MessageBox.h"
#include "kit/WriteStep.h"
#include "lottery/Lottery.h"
#include "store/Keys.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Walks.h"

namespace draws {

bool MainDrawValid(const kit::BallRow& boxes) {
    return lottery::AllInRangeAndDistinct(boxes.Values(0, lottery::MainDrawBalls), lottery::MainBallMax);
}

bool ThunderballDrawValid(const kit::BallRow& boxes) {
    // Box 0 has its own range and stays out of the distinctness test: thunderball 7 beside a ball
    // 7 passes.
    const double thunderball = boxes[0].Value();
    return thunderball >= 1 && thunderball <= lottery::ThunderballMax &&
           lottery::AllInRangeAndDistinct(boxes.Values(1, lottery::ThunderballDrawBalls), lottery::ThunderMainBallMax);
}

int AskDuplicateDate(store::ModMain& mm, int kind, QWidget* parent) {
    // One field carries the question in and the answer out: 1 is the main kind before exec and
    // "add new" after it.
    mm.DuplicateDateAction = kind;
    frmmsgbox1 dialog(mm, parent);
    dialog.exec();
    return mm.DuplicateDateAction;
}

std::optional<bool> OverwriteForDate(store::ModMain& mm, store::Recordset& draws, int kind, const QDate& date,
                                     QWidget* parent) {
    if (!store::FindDrawOfDate(draws, date)) return false;
    const int answer = AskDuplicateDate(mm, kind, parent);
    if (answer == OverwriteDrawAnswer) return true;
    if (answer == AddNewDrawAnswer) return false;
    kit::ShowMessage(DataNotStored);
    return std::nullopt;
}

bool WriteDraw(store::Recordset& draws, store::Recordset& list, bool overwrite, const QDate& date,
               const QStringList& values) {
    using store::MainCol;
    return kit::WriteStep(DrawNotWritten).Pending(draws).Reread(list).Run([&] {
        if (overwrite) {
            // Day and Date stay as stored; the date argument is not used on this path.
            draws.Edit();
        } else {
            // The key is fetched before AddNew opens the pending row.
            const qint64 key = store::NewKey(draws);
            draws.AddNew();
            draws.SetField(MainCol::DrawId, key);
            draws.SetField(MainCol::Day, lottery::DayName(date));
            draws.SetField(MainCol::Date, date);
        }
        // values[0] goes to Ball1 and values[2] two columns further, so the order of values must
        // follow the table's.
        for (int k = 0; k < values.size(); ++k) draws.SetField(MainCol::Ball1 + k, values[k]);
        draws.Update();
    });
}

}  // namespace draws
