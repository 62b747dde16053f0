#pragma once

#include <QString>
#include <stdexcept>

namespace store {

// An operation of the store that could not be carried out: a file that does not open, a table that is not
// there, a write the database refused. The text is for the user's message and never holds a password.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()), mMessage(message) {}
    const QString& Message() const { return mMessage; }

private:
    QString mMessage;
};

}  // namespace store
