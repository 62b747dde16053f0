#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace store {
class Database;
class Recordset;
}  // namespace store

// Every write a screen makes to the store goes through one write step: the writes themselves (AddNew or
// Edit, the fields, Update; or Delete), then the record sets read again that show what was written. When the
// database refuses a write, or any other error stops the writes, the pending rows are dropped, nothing
// half-made is left, and one message says what was not stored and why: the critical icon, the screen's line,
// then the database's reason (for an error that is not the database's, UnexpectedError).
namespace kit {

class WriteStep {
public:
    // notStored: the first line of the refusal, what the user did not get ("The entry has not been stored.").
    explicit WriteStep(QString notStored);

    // The writes go into one transaction on db: all of them stand, or none (every record set written is then
    // read again, so memory matches the file).
    WriteStep& InTransaction(store::Database& db);
    // A record set whose pending row (between AddNew or Edit and Update) is dropped when the writes end
    // without its Update, whatever ended them.
    WriteStep& Pending(store::Recordset& rs);
    // A record set read again once the writes have stood (a list query that shows the table written).
    WriteStep& Reread(store::Recordset& rs);

    // Runs the writes and the re-reads. True when the writes stood; a failed re-read after them is said in the
    // same shape and still gives true, since the data was stored.
    bool Run(const std::function<void()>& writes);

private:
    QString mNotStored;
    store::Database* mDb = nullptr;
    std::vector<store::Recordset*> mPending;
    std::vector<store::Recordset*> mReread;
};

// Reads record sets again outside a write; a failure is said in the write step's shape. True when all were
// read.
bool Reread(std::initializer_list<store::Recordset*> sets);

// The first line of the message when a list could not be read again after a write that stood.
extern const QString ListNotReread;
// The reason a refusal gives when what stopped the writes was no refusal of the database.
extern const QString UnexpectedError;

}  // namespace kit
