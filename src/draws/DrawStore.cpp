#include "draws/DrawStore.h"

#include "app/Lottery.h"
#include "app/MessageBox.h"
#include "draws/DrawTexts.h"
#include "draws/frmmsgbox1.h"
#include "store/Keys.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/StoreError.h"

namespace draws {

namespace {
constexpr int DrawIdColumn = 0;
constexpr int DateColumn = 1;
constexpr int DayColumn = 2;
constexpr int FirstBallColumn = 3;
}  // namespace

bool FindDrawOfDate(store::Recordset& draws, const QDate& date) {
    if (draws.IsBOF() && draws.IsEOF()) return false;
    draws.MoveFirst();
    while (!draws.IsEOF()) {
        const QVariant stored = draws.Fields(DateColumn);
        if (stored.typeId() == QMetaType::QDate && stored.toDate() == date) return true;
        draws.MoveNext();
    }
    return false;
}

int AskDuplicateDate(store::ModMain& mm, int kind, QWidget* parent) {
    mm.DuplicateDateAction = kind;
    frmmsgbox1 dialog(mm, parent);
    dialog.exec();
    return mm.DuplicateDateAction;
}

std::optional<bool> OverwriteForDate(store::ModMain& mm, store::Recordset& draws, int kind, const QDate& date,
                                     QWidget* parent) {
    if (!FindDrawOfDate(draws, date)) return false;
    const int answer = AskDuplicateDate(mm, kind, parent);
    if (answer == OverwriteDrawAnswer) return true;
    if (answer == AddNewDrawAnswer) return false;
    app::ShowMessage(DataNotStored);
    return std::nullopt;
}

bool WriteDraw(store::ModMain& mm, store::Recordset& draws, bool overwrite, const QDate& date,
               const QStringList& values) {
    try {
        if (overwrite) {
            draws.Edit();
        } else {
            const qint64 key = store::NewKey(draws);
            draws.AddNew();
            draws.SetField(DrawIdColumn, key);
            draws.SetField(DayColumn, app::DayName(date));
            draws.SetField(DateColumn, date);
        }
        for (int k = 0; k < values.size(); ++k) draws.SetField(FirstBallColumn + k, values[k]);
        draws.Update();
        return true;
    } catch (const store::StoreError& e) {
        draws.CancelUpdate();
        app::ShowMessage(DrawNotWritten + mm.CrLf + e.Message() + mm.CrLf + DataNotStored, app::MsgButtons::Ok,
                         app::MsgIcon::Critical);
        return false;
    }
}

}  // namespace draws
