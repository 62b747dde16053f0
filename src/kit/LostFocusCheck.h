#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Keeps the checks that number boxes run when they lose the focus to one at a time. A check that refuses a
// value shows a message and hands the focus back to its box; the focus moving meanwhile (to the message box
// and back, or away from the control that had just taken it) checks no other box. When a mouse press had
// taken the focus from the refused box (a press on Store, Reset, a list, the calendar or another box), that
// press is dropped, so the control pressed does not act on the value just refused.
namespace kit {

class LostFocusCheck : public QObject {
    Q_OBJECT
public:
    explicit LostFocusCheck(QObject* parent = nullptr);

    // Watches a box for the way it loses the focus.
    void Watch(QWidget* box);

    // True while a check runs; a box losing the focus then is not checked.
    bool Running() const { return mRunning; }

    // A running check, from its start to the end of its scope.
    class Scope {
    public:
        explicit Scope(LostFocusCheck& check);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LostFocusCheck& mCheck;
    };

    // The running check refused its box's value and gave the box the focus back.
    void Refused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopDropping();

    QSet<const QObject*> mBoxes;
    bool mRunning = false;
    int mLastLossReason = 0;     // Qt::FocusReason of the last focus loss of a watched box
    int mCheckedLossReason = 0;  // the same, for the loss being checked
    bool mDropping = false;
};

}  // namespace kit
