#pragma once

#include <QString>

#include "kit/Widgets.h"
#include "lottery/BallKind.h"

class QLabel;
class QLineEdit;

namespace kit {
class ScreenHost;
class Shape;
}  // namespace kit

namespace store {
struct EntryRow;
}

namespace entries {

// What the entry view (screen 19) and the entry editor (screen 20) share: an overlay laid over the entry list,
// titled "View Entry in Detail", with the user's name and the draw type in read-only boxes, an outline around
// the seven days, and the "Thunderball" label above the sixth disc of a Thunderball entry.
class EntryDetailScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    // Where the two screens place their shared controls.
    struct Layout {
        int screen;
        const char* prefix;  // "F19" or "F20"
        int titleIndex;      // labeltitle(n)
        int titleTop;
        int userTop;
        const char* dayShape;  // the outline's name
        int thunderlabelTop;
    };

    EntryDetailScreen(kit::ScreenHost& host, const Layout& layout);

    // Loads the entry on which the record set stands, chosen in the list for the user of that name: the user
    // and draw-type boxes, the "Thunderball" label, then the days and numbers of the screen. The focus goes to
    // the first control of the overlay.
    void Load(const QString& userName, const store::EntryRow& entry);
    QString DrawTypeText() const;

    // Hides the overlay, uncovering the list; the focus goes back to the list's button that opened it (the
    // opener of the panel).
    void Close();

    // The kind of number i (1 to 6) of an entry: for a Thunderball entry five main balls and the thunderball.
    static lottery::BallKind NumberKind(bool thunderballEntry, int i);

    // The Left of the six discs, the same on both screens.
    static constexpr int DiscLefts[6] = {195, 1260, 2325, 3405, 4470, 5535};

protected:
    virtual void LoadDaysAndNumbers(const store::EntryRow& entry) = 0;
    virtual QWidget* FirstInTabOrder() const = 0;

    kit::ScreenHost& mHost;

private:
    QLabel* labeltitle = nullptr;
    QLabel* mUserCaption = nullptr;  // F19label1 / F20label1
    QLineEdit* mUser = nullptr;      // F19user / F20user
    QLabel* mTypeCaption = nullptr;  // F19label2 / F20label2
    QLineEdit* mType = nullptr;      // F19type / F20type
    kit::Shape* mDayShape = nullptr;
    QLabel* mThunderlabel = nullptr;  // F19thunderlabel / F20thunderlabel
};

}  // namespace entries
