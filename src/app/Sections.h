#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace app {

// One option of a section: its sub-option in the navigation column, and its option title and description on
// the section's menu screen. The option title acts as the sub-option and reads the same caption.
struct SectionOption {
    int suboptionTop;  // in the navigation column
    QString caption;   // of the sub-option and of the option title
    int screen;        // the screen the sub-option shows
    // The option title: its element of the menu's label array lab, and its Top.
    int titleIndex;
    int titleTop;
    // The description under the title: its element of lab, Top, text and width.
    int descriptionIndex;
    int descriptionTop;
    QString description;
    int descriptionWidth = 4860;
};

// One of the five sections: the name on its button, which is its menu's title; the description at the head of
// its menu; and its options, sub-option 1 first, in the order in which they stand on the menu.
struct Section {
    QString name;
    int titleLeft;
    int titleWidth;
    // The description at the head of the menu: its element of lab, Top, text and width.
    int introIndex;
    int introTop;
    QString intro;
    int introWidth = 4860;
    std::vector<SectionOption> options;
};

inline constexpr int SectionCount = 5;
// The sub-options a section may have: the labels Suboption1 to Suboption4 of the navigation column.
inline constexpr int MaxSuboptions = 4;

// Sections 1 to 5, as the section buttons number them.
const Section& SectionOf(int section);

// The sub-option (1 to 4) that the label lab(index) of a menu acts as: an option title's; nothing for a
// description.
std::optional<int> SuboptionOfMenuLabel(int index);

}  // namespace app
