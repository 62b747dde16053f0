/*
 * Styles the draw screens' drop-downs and keeps a stored text visible even when it matches none of
 * the items. Such a text is carried as the combo box's placeholder, which Qt paints only while the
 * index is -1.
 */
#include "draws/DrawLists.h"

#include "kit/Colours.h"
#include "kit/Widgets.h"

namespace draws {

void StyleDrawList(QComboBox* list, const QFont& font) {
    list->setEditable(false);
    list->setFont(font);
    kit::SetColours(list, kit::PanelColour, Qt::black);
    QPalette pal = list->palette();
    // The placeholder carries real data here, so it gets the same black as a picked item.
    pal.setColor(QPalette::PlaceholderText, Qt::black);
    list->setPalette(pal);
    // The style would lighten the face of a list drawn from the palette; the sheet keeps it light blue.
    list->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(156,173,231); color: black; "
                                       "border: 1px solid rgb(96,96,96); padding-left: 3px; }"
                                       "QComboBox QAbstractItemView { background-color: rgb(156,173,231); "
                                       "color: black; }"));
}

StoredChoiceList::StoredChoiceList(QWidget* parent) : QComboBox(parent) {}

void StoredChoiceList::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    // Filling an empty combo box can select its first item, which would pass for a choice.
    setCurrentIndex(-1);
}

void StoredChoiceList::ShowStored(const QString& stored) {
    setPlaceholderText(stored);
    // findText gives -1 when nothing matches, which leaves the placeholder in view.
    setCurrentIndex(findText(stored));
}

QString StoredChoiceList::ShownText() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

}  // namespace draws
