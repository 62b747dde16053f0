#pragma once

#include <QComboBox>
#include <QStringList>

class QFont;

// The drop-down lists of the draw screens: the draw machine and the set of balls.
namespace draws {

// A list the user can only pick from, light blue with black text in the given font.
void StyleDrawList(QComboBox* list, const QFont& font);

// A list of the draw editor. It offers its items only; on opening it shows the draw's stored text, as the
// picked item when it is one of them, or else as it stands without an item picked (a machine or set written
// in another spelling, "Arthur" or "11", or none at all), so that a save without a pick writes back exactly
// what was stored and a pick writes the item picked.
class StoredChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit StoredChoiceList(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    void ShowStored(const QString& stored);
    // The text the list shows: the item picked, or the stored text when none is.
    QString ShownText() const;
};

}  // namespace draws
