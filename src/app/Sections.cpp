/*
 * Holds the fixed table of the five sections, from which the navigation column is laid out, and
 * answers two lookups on it. SectionOf gives a whole section by its number, and
 * SuboptionOfMenuLabel turns a clicked menu label back into a sub-option number. The table is
 * built once, on first use, and handed out by const reference. Section and sub-option numbers
 * start at 1 while the containers start at 0, and the two lookups do the conversion.
 */
#include "app/Sections.h"

#include <array>

#include "kit/Texts.h"

namespace app {
namespace {

// Each option: its sub-option's Top in the navigation column, caption and screen; its option title's element of
// lab and Top; its description's element of lab, Top, text, and width where it is not 4860. The sub-options of
// section 1 lie 370 apart, those of the other sections 360.
std::array<Section, SectionCount> MakeSections() {
    // The Tops must agree with frmmain::ShowSectionMenu, which puts the button of section n at
    // 1440 + 480 * (n - 1) and moves the buttons after the open section down by 1680. The first
    // sub-option stands 480 below its button: for section 3 the button is at 2400, the sub-options
    // run from 2880 to 3960, and the next button has moved to 4560. Title label numbers must
    // differ across the whole table, since SuboptionOfMenuLabel searches every section.
    return {{
        {.name = QStringLiteral("Add Draw to Records"),
         .titleLeft = 1125,
         .titleWidth = 4425,
         .introIndex = 2,
         .introTop = 1275,
         .intro = QStringLiteral("This is where you can add draws, as they are drawn, to the draw records database."),
         .introWidth = 4860,
         .options = {{1920, QStringLiteral("Add Main Draw"), 6, 0, 2445, 3, 2820,
                      QStringLiteral(
                          "Add a main lottery draw to the draw records database by entering the date, machine used, "
                          "set of balls used and the balls drawn.")},
                     {2290, QStringLiteral("Add Thunderball Draw"), 7, 1, 3855, 4, 4245,
                      QStringLiteral(
                          "Add a thunderball lottery draw to the draw records database by entering the date and the "
                          "balls drawn.")}}},
        {.name = QStringLiteral("Draw Records"),
         .titleLeft = 1875,
         .titleWidth = 2925,
         .introIndex = 7,
         .introTop = 1275,
         .intro = QStringLiteral(
             "This is where you can view, edit or delete every draw from the main or thunderball draw records."),
         .introWidth = 4935,
         .options = {{2400, QStringLiteral("View Latest Draw"), 8, 9, 2175, 6, 2505,
                      QStringLiteral("See the latest main draw and the latest thunderball draw results."), 4815},
                     {2760, QStringLiteral("View Any Single Draw"), 9, 8, 3300, 5, 3645,
                      QStringLiteral(
                          "Select any date, and you will be shown the main and thunderball draws from that day.")},
                     {3120, QStringLiteral("View or Edit All Draws"), 10, 26, 4470, 25, 4815,
                      QStringLiteral(
                          "See a list of every draw result from the main and thunderball draw, then view in detail, "
                          "edit or delete any draw.")}}},
        {.name = QStringLiteral("Your Entries"),
         .titleLeft = 2025,
         .titleWidth = 2625,
         .introIndex = 12,
         .introTop = 1275,
         .intro = QStringLiteral("This is where you store user profiles and lottery entries for those users."),
         .introWidth = 4860,
         .options = {{2880, kit::UserDetailsTitle, 11, 14, 1920, 11, 2265,
                      QStringLiteral("Add, edit or delete user names and spending limits.")},
                     {3240, kit::AddNewEntriesTitle, 18, 13, 2880, 10, 3225,
                      QStringLiteral(
                          "Enter a new lottery entry, specify which draw and draw day, then store it under a users "
                          "name."),
                      4980},
                     {3600, kit::ViewOrEditEntriesTitle, 13, 15, 3870, 20, 4230,
                      QStringLiteral(
                          "See a list of entries stored by any user, then view in detail, edit or delete any entry.")},
                     {3960, QStringLiteral("Check Your Entries"), 12, 21, 4890, 22, 5235,
                      QStringLiteral("Check all entries against any draw to see if you've won.")}}},
        {.name = QStringLiteral("Entry Generator"),
         .titleLeft = 1665,
         .titleWidth = 3345,
         .introIndex = 17,
         .introTop = 1275,
         .intro =
             QStringLiteral("This is where you can specify a user, a build method, how many lines you want or your "
                            "favorite numbers, and your entries will be generated for you."),
         .introWidth = 4860,
         .options = {{3360, kit::MainDrawCaption, 26, 19, 2910, 16, 3255,
                      QStringLiteral(
                          "Use any of a  number of different build methods to create entries and then store them "
                          "under any user.")}}},
        {.name = QStringLiteral("Draw Analysis"),
         .titleLeft = 1860,
         .titleWidth = 2955,
         .introIndex = 28,
         .introTop = 1275,
         .intro = QStringLiteral(
             "This is where you can see how often certain numbers, colours or lottery machines etc.  get "
             "drawn or how long since it was drawn."),
         .introWidth = 4860,
         .options = {{3840, kit::MainDrawCaption, 21, 24, 2580, 29, 2925,
                      QStringLiteral("Various data screens and charts for the main lottery draw.")},
                     {4200, kit::ThunderballDrawCaption, 22, 23, 3945, 30, 4290,
                      QStringLiteral("Various data screens and charts for the thunderball lottery draw.")}}},
    }};
}

const std::array<Section, SectionCount>& Sections() {
    // A local static is initialised on the first call. At namespace scope the table would depend
    // on the order in which the constants of other source files are initialised.
    static const std::array<Section, SectionCount> sections = MakeSections();
    return sections;
}

}  // namespace

// The section must be 1 to 5, and nothing checks it here: 0, the start page, would turn into the
// largest size_t after the subtraction. ShowSectionMenu and SuboptionClick therefore test the
// range before they call.
const Section& SectionOf(int section) { return Sections()[size_t(section - 1)]; }

// Goes by label number and not by caption, because captions repeat: sections 4 and 5 both have an
// option reading kit::MainDrawCaption, with title labels 19 and 24. Label 13 is the second option
// of section 3, so k is 1 and the answer is 2.
std::optional<int> SuboptionOfMenuLabel(int index) {
    for (const Section& s : Sections())
        for (size_t k = 0; k < s.options.size(); ++k)
            if (s.options[k].titleIndex == index) return int(k + 1);
    // Section intros and option descriptions end up here, as does a number that the table does not
    // hold.
    return std::nullopt;
}

}  // namespace app
