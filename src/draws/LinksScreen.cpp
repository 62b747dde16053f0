/*
 * Builds the links page once and then refills it from whichever record the shared recordset
 * LinksRs stands on. That cursor is the page's only position: opening rewinds it, Previous and
 * Next move it, and each of them ends in ShowLinkRecord, which writes the labels and decides which
 * addresses look like links. A click works from the text on the label, not from the record, so
 * what opens is what is shown.
 */
#include "draws/LinksScreen.h"

#include <QLabel>
#include <QPushButton>

#include "kit/Colours.h"
#include "kit/DesktopOpen.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Schema.h"

namespace draws {
namespace {

const QString kWebSite = QStringLiteral("Web Site:");
const QString kEmail = QStringLiteral("E-Mail:");
const QString kDescription = QStringLiteral("Description:");
const QString kPrevious = QStringLiteral("< Previous Link");
const QString kNext = QStringLiteral("Next Link >");
const QString kNotSpecified = QStringLiteral("Not Specified.");

const QColor kLinkColour{0, 0, 255};

// The value labels F25link(0..4): where each lies and how it is written, and its name for assistive tools,
// from the caption beside it.
struct LinkLabel {
    // Twips, handed to kit::PlaceTw as they stand.
    int left, top, width, height;
    double points;
    int style;
    Qt::Alignment alignment;
    const char* accessibleName;
};
// The row number is also the index of the label in F25link and the column offset of the record, so
// rows can't be reordered on their own.
const std::array<LinkLabel, 5> kLinkLabels{{
    {435, 855, 5760, 375, 14.25, kit::Bold, Qt::AlignHCenter | Qt::AlignTop, "Site name"},
    {1635, 1575, 2445, 240, 9.75, kit::Underline, Qt::AlignLeft | Qt::AlignTop, "Web Site"},
    {1620, 1920, 1965, 240, 9.75, kit::Underline, Qt::AlignLeft | Qt::AlignTop, "E-Mail"},
    {1635, 2280, 4680, 1305, 9.75, kit::Plain, Qt::AlignLeft | Qt::AlignTop, "Description"},
    {1620, 3570, 4680, 1290, 9.75, kit::Plain, Qt::AlignLeft | Qt::AlignTop, "Description, continued"},
}};

// The link look: underlined blue text under a pointing hand. The plain look: black text, the normal pointer.
void SetLinkLook(QLabel* label, bool link) {
    // The font is changed on a copy and set again, which keeps the size and weight given at
    // construction and alters only the underline.
    QFont font = label->font();
    font.setUnderline(link);
    label->setFont(font);
    kit::SetTextColour(label, link ? kLinkColour : QColor(Qt::black));
    if (link)
        label->setCursor(Qt::PointingHandCursor);
    else
        label->unsetCursor();
}

// A label at exactly the place and size its layout gives.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height, const QFont& font, Qt::Alignment alignment) {
    QLabel* label = kit::MakeLabel(parent, name, caption, left, top, width, height, font, alignment);
    kit::PlaceTw(label, left, top, width, height);
    return label;
}

}  // namespace

LinksScreen::LinksScreen(kit::ScreenHost& host) : ScreenPanel(host.Window(), ScreenNumber), mHost(host) {
    using namespace kit;

    // Created before the labels and buttons because Qt stacks later siblings on top; created last,
    // the frame would lie over them. It spans 780 to 5490 down, so Previous and Next (5010 to
    // 5415) fall inside it and Back (from 5670) below.
    auto* border = new kit::Shape(kit::Shape::RoundedRectangle, this);
    border->setObjectName(QStringLiteral("Shape3"));
    PlaceTw(border, 180, 780, 6300, 4710);

    labeltitle = PlacedLabel(this, QStringLiteral("labeltitle(23)"), kit::InternetLinksTitle, 2355, 240, 1935, 330,
                             Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);

    (new Line(this, 195, 1260, 6480, 1260))->setObjectName(QStringLiteral("Line1(3)"));
    (new Line(this, 180, 4950, 6465, 4950))->setObjectName(QStringLiteral("Line1(1)"));
    (new Line(this, 3315, 5445, 3315, 4950))->setObjectName(QStringLiteral("Line1(2)"));

    const QFont captionFont = Arial(9.75, Bold);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    // Right-aligned so that the captions end close to the values beside them: this one ends at 495
    // + 930 = 1425, and its value starts at 1635.
    F25label[0] = PlacedLabel(this, QStringLiteral("F25label(0)"), kWebSite, 495, 1575, 930, 240, captionFont, right);
    F25label[1] = PlacedLabel(this, QStringLiteral("F25label(1)"), kEmail, 750, 1920, 660, 240, captionFont, right);
    F25label[2] =
        PlacedLabel(this, QStringLiteral("F25label(2)"), kDescription, 270, 2265, 1140, 240, captionFont, right);

    for (int i = 0; i < 5; ++i) {
        const LinkLabel& l = kLinkLabels[size_t(i)];
        auto* label = new ClickLabel(QString(), this);
        label->setObjectName(QStringLiteral("F25link(%1)").arg(i));
        label->setFont(Arial(l.points, l.style));
        label->setAlignment(l.alignment);
        label->setTextFormat(Qt::PlainText);  // a stored text is shown as it is, never as markup
        // The heading and the addresses stand on one line; a longer text is cut off at the right edge.
        label->setWordWrap(i >= store::LinkCol::Description1);
        label->setAccessibleName(QString::fromLatin1(l.accessibleName));
        PlaceTw(label, l.left, l.top, l.width, l.height);
        // The index is captured by value, so each label reports its own number after the loop has
        // ended. Passing this as the context ends the connection together with the screen.
        connect(label, &ClickLabel::clicked, this, [this, i]() { F25link_Click(i); });
        F25link[size_t(i)] = label;
    }
    // Only a starting state: ShowLinkRecord sets the look of both addresses again for each record.
    SetLinkLook(F25link[1], true);
    SetLinkLook(F25link[2], true);

    const QFont buttonFont = Arial(9.75, Bold);
    F25prev = MakeButton(this, QStringLiteral("F25prev"), kPrevious, 705, 5010, 2070, 405, ButtonColour, buttonFont);
    F25next = MakeButton(this, QStringLiteral("F25next"), kNext, 3870, 5010, 2070, 405, ButtonColour, buttonFont);
    F25back =
        MakeButton(this, QStringLiteral("F25back"), kit::BackCaption, 2475, 5670, 1680, 405, ButtonColour, buttonFont);
    connect(F25prev, &QPushButton::clicked, this, &LinksScreen::F25prev_Click);
    connect(F25next, &QPushButton::clicked, this, &LinksScreen::F25next_Click);
    connect(F25back, &QPushButton::clicked, this, &LinksScreen::F25back_Click);
    // Tab goes from Back to Previous to Next, although Back was created last.
    setTabOrder(F25back, F25prev);
    setTabOrder(F25prev, F25next);
}

void LinksScreen::ShowLinksScreen() {
    show();
    raise();
    store::Recordset* links = mHost.Mm().LinksRs.get();
    // The cursor may still stand where the last visit left it. It is moved only when there is a
    // record to move to; ShowLinkRecord runs in either case, so an empty table clears the labels.
    if (links && links->RecordCount() > 0) links->MoveFirst();
    ShowLinkRecord();
}

void LinksScreen::ShowLinkRecord() {
    // An empty table has no record: every label is empty and both addresses are not specified.
    const store::Recordset* links = mHost.Mm().LinksRs.get();
    // The order of the tests matters: the pointer comes first, and the field is read only when the
    // cursor stands on a record, neither before the first nor after the last.
    const bool hasRecord = links && links->IsOpen() && !links->IsBOF() && !links->IsEOF();
    for (int i = 0; i < 5; ++i)
        F25link[size_t(i)]->setText(hasRecord ? store::TextValue(links->Fields(store::LinkCol::SiteName + i))
                                              : QString());

    QLabel* web = F25link[size_t(store::LinkCol::WebAddress)];
    QLabel* mail = F25link[size_t(store::LinkCol::EmailAddress)];
    // Both start as links because the record shown before may have left them plain. The checks
    // below only ever take the look away, so without this reset an address would stay plain once
    // it had been.
    SetLinkLook(web, true);
    SetLinkLook(mail, true);
    if (web->text().isEmpty()) {
        // The placeholder becomes the label's text, and F25link_Click compares with the same
        // constant to ignore the click.
        web->setText(kNotSpecified);
        SetLinkLook(web, false);
    }
    // The free slot marker is looked for in the web address only; its text stays on the label.
    if (web->text() == store::FreeLinkSlot) SetLinkLook(web, false);
    if (mail->text().isEmpty()) {
        mail->setText(kNotSpecified);
        SetLinkLook(mail, false);
    }
    // An address that a click would not open does not look like a link either.
    if (!kit::WebAddressToOpen(web->text())) SetLinkLook(web, false);
    if (!kit::MailAddressToOpen(mail->text())) SetLinkLook(mail, false);

    // Runs last so that assistive tools get the final text, "Not Specified." included, and not the
    // empty column.
    for (kit::ClickLabel* label : F25link) label->setAccessibleDescription(label->text());
}

void LinksScreen::F25next_Click() {
    store::Recordset* links = mHost.Mm().LinksRs.get();
    if (!links || links->RecordCount() == 0) return;
    links->MoveNext();
    // Stepping past the last record wraps to the first: with three links, Next on the third
    // reaches EOF and shows the first. The count check above guarantees that there is a record to
    // wrap to.
    if (links->IsEOF()) links->MoveFirst();
    ShowLinkRecord();
}

void LinksScreen::F25prev_Click() {
    store::Recordset* links = mHost.Mm().LinksRs.get();
    if (!links || links->RecordCount() == 0) return;
    links->MovePrevious();
    // The mirror of F25next_Click: going back from the first record reaches BOF and wraps to the
    // last. With a single link both buttons show the same one again.
    if (links->IsBOF()) links->MoveLast();
    ShowLinkRecord();
}

void LinksScreen::F25link_Click(int Index) {
    const QString caption = F25link[size_t(Index)]->text();
    if (Index == store::LinkCol::WebAddress) {
        if (caption == kNotSpecified || caption == store::FreeLinkSlot) return;
        // The text is tested again with the function that decided the link look, so a label shown
        // plainly for failing that test opens nothing here.
        if (const std::optional<QUrl> address = kit::WebAddressToOpen(caption)) kit::OpenAddress(*address);
    } else if (Index == store::LinkCol::EmailAddress) {
        if (caption == kNotSpecified) return;
        if (const std::optional<QUrl> address = kit::MailAddressToOpen(caption)) kit::OpenAddress(*address);
    }
    // The heading and the descriptions open nothing.
}

// Only hides the page; the widgets and the cursor stay, and ShowLinksScreen rewinds at the next
// opening.
void LinksScreen::F25back_Click() { hide(); }

}  // namespace draws
