#include "kit/WriteStep.h"

#include <QtDebug>
#include <deque>
#include <exception>
#include <optional>

#include "kit/MessageBox.h"
#include "store/Database.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/StoreError.h"

namespace kit {

const QString ListNotReread =
    QStringLiteral("The list could not be read again from the database, so it may not show the latest change.");

const QString UnexpectedError = QStringLiteral("The program met an error it did not expect.");

namespace {

void SayRefused(const QString& first, const QString& reason) {
    ShowMessage(first + store::CrLfText + reason, MsgButtons::Ok, MsgIcon::Critical);
}

// The reason for the exception being handled: the store's own text, or for any other exception one in the
// program's words (what it says of itself is logged for whoever looks into it).
QString ReasonOfCurrentException() {
    try {
        throw;
    } catch (const store::StoreError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        qWarning().noquote() << "a write step ended with an unexpected error:" << e.what();
    } catch (...) {
        qWarning().noquote() << "a write step ended with an unexpected error";
    }
    return UnexpectedError;
}

}  // namespace

WriteStep::WriteStep(QString notStored) : mNotStored(std::move(notStored)) {}

WriteStep& WriteStep::InTransaction(store::Database& db) {
    mDb = &db;
    return *this;
}

WriteStep& WriteStep::Pending(store::Recordset& rs) {
    mPending.push_back(&rs);
    return *this;
}

WriteStep& WriteStep::Reread(store::Recordset& rs) {
    mReread.push_back(&rs);
    return *this;
}

bool WriteStep::Run(const std::function<void()>& writes) {
    try {
        // However the writes end, no record set is left on a pending row, and a transaction not committed is
        // rolled back, before anything is said.
        std::deque<store::Recordset::PendingGuard> pending;
        for (store::Recordset* rs : mPending) pending.emplace_back(*rs);
        std::optional<store::Transaction> transaction;
        if (mDb) transaction.emplace(*mDb);
        writes();
        if (transaction) transaction->Commit();
    } catch (...) {
        SayRefused(mNotStored, ReasonOfCurrentException());
        return false;
    }
    for (store::Recordset* rs : mReread) {
        try {
            rs->Requery();
        } catch (...) {
            SayRefused(ListNotReread, ReasonOfCurrentException());
            break;
        }
    }
    return true;
}

bool Reread(std::initializer_list<store::Recordset*> sets) {
    for (store::Recordset* rs : sets) {
        try {
            rs->Requery();
        } catch (...) {
            SayRefused(ListNotReread, ReasonOfCurrentException());
            return false;
        }
    }
    return true;
}

}  // namespace kit
