#include "kit/WriteStep.h"

#include <optional>

#include "kit/MessageBox.h"
#include "store/Database.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/StoreError.h"

namespace kit {

const QString ListNotReread =
    QStringLiteral("The list could not be read again from the database, so it may not show the latest change.");

namespace {

void SayRefused(const QString& first, const store::StoreError& e) {
    ShowMessage(first + store::CrLfText + e.Message(), MsgButtons::Ok, MsgIcon::Critical);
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
        std::optional<store::Transaction> transaction;
        if (mDb) transaction.emplace(*mDb);
        writes();
        if (transaction) transaction->Commit();
    } catch (const store::StoreError& e) {
        for (store::Recordset* rs : mPending) rs->CancelUpdate();
        SayRefused(mNotStored, e);
        return false;
    }
    for (store::Recordset* rs : mReread) {
        try {
            rs->Requery();
        } catch (const store::StoreError& e) {
            SayRefused(ListNotReread, e);
            break;
        }
    }
    return true;
}

bool Reread(std::initializer_list<store::Recordset*> sets) {
    for (store::Recordset* rs : sets) {
        try {
            rs->Requery();
        } catch (const store::StoreError& e) {
            SayRefused(ListNotReread, e);
            return false;
        }
    }
    return true;
}

}  // namespace kit
