#pragma once

#include <QDate>
#include <QString>

namespace store {

class Recordset;

// The walks over the open record sets that several screens share. Each says where it leaves the record set:
// the screens hand a record on by leaving a record set positioned on it.

// users: from the first row to the first whose UserName equals name exactly, which stays current. False when
// there is none (the set then stands at EOF) or the set is empty.
bool FindUserNamed(Recordset& users, const QString& name);

// users: from the first row to the first with that UserId, which stays current; false as FindUserNamed.
bool FindUserById(Recordset& users, qint64 userId);

// users: true when a row other than the one with UserId except has UserName name. Leaves the set at the row
// found, or at EOF.
bool UserNameTakenByAnother(Recordset& users, const QString& name, qint64 except);

// entries: the rows whose UserId is userId, main and Thunderball alike, whatever their days. Walks from the
// first row to the end (the set then stands at EOF).
int CountEntriesOf(Recordset& entries, qint64 userId);

// entries: deletes every row of the user, walking from the first row to the end. Each delete writes at once;
// run it inside a transaction so that all go or none.
void DeleteEntriesOf(Recordset& entries, qint64 userId);

// entries: the current row is an entry of that user and draw type, one of the rows the entry list shows.
bool IsListedEntry(const Recordset& entries, qint64 userId, int drawType);

// entries: the k-th row (k from 1), in table order, that IsListedEntry takes: the rule by which the entry list
// is filled. Walks from the first row and stops on that row; false when the
// walk reached EOF first.
bool FindListedEntry(Recordset& entries, qint64 userId, int drawType, int k);

// The current row of a draw table or list holds a draw of that date (a Date that is no valid date never
// matches).
bool DrawDateIs(const Recordset& draws, const QDate& date);

// A draw table or list: from the first row to the first whose Date is date, which stays current. False when
// there is none (EOF) or the set is empty.
bool FindDrawOfDate(Recordset& draws, const QDate& date);

// A draw list: from the last row backwards to the first whose Date is date, which stays current; of several
// draws of that date this is the last in list order. False when there is none (the set then stands at BOF,
// before its first row) or the set is empty.
bool FindDrawOfDateFromLast(Recordset& draws, const QDate& date);

// A draw table: from the last row backwards to the row whose DrawId is drawId, which stays current. False when
// there is none (the set then stands at BOF) or the set is empty.
bool FindDrawByIdFromLast(Recordset& draws, qint64 drawId);

// A draw table, read in ascending DrawId: the row whose DrawId is drawId, found by halving the rows, stays
// current. False when there is none (the set then stands at EOF) or the set is empty.
bool FindDrawById(Recordset& draws, qint64 drawId);

// A draw table and a row of its list (the list's current row): the row of the table that the list's row shows,
// every column equal, which stays current. A list shows the rows of its table as they are, so this finds the
// very draw listed even where DrawId is no key (a null, a key repeated, a fraction): of rows equal in every
// column, which are the same draw to every screen, the first not yet deleted is taken. Looks among the rows of
// the listed DrawId first, found by halving, and through the whole table when that fails. False when the table
// holds no such row (the set then stands at EOF) or is empty, or the list has no current row.
bool FindListedDraw(Recordset& draws, const Recordset& list);

// Row k of a table or list, counted from 1: MoveFirst, then Move by k - 1. False (and nothing moved) when
// the set has fewer rows or k is below 1.
bool MoveToRow(Recordset& rs, int k);

}  // namespace store
