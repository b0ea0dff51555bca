#pragma once
// The texts of the strategy window's lists: the seven categories with their
// title lists, and the chapter lists of the titles in several parts. Every
// dispatcher of the library compares these texts exactly, so they are the
// keys of the whole library.
#include <QString>
#include <QStringList>

#include <array>

namespace tw {

inline constexpr int kCategoryCount = 7;

enum StrategyCategory : int {
    CategoryBeginner = 0,
    CategoryRandomMap = 1,
    CategoryDeathMatch = 2,
    CategorySea = 3,
    CategoryWalkthroughs = 4,
    CategoryCivilizations = 5,
    CategoryUnits = 6,
};

// The titles of a category in the order they are added to its list.
const QStringList& CategoryTitles(int category);
// The tooltip of the category's option button and title list.
QString categoryTooltip(int category);
// Whether the category's title list shows its titles sorted (all but the walkthroughs).
bool categorySorted(int category);
// The categories from the top row of the window to the bottom: 0, 1, 6, 2, 3, 4, 5.
const std::array<int, kCategoryCount>& categoryScreenOrder();
// The folder of the category's articles under articles/ ("beginner", "random_map", ...);
// categoryOfFolder gives -1 for a folder that is no category.
QString categoryFolder(int category);
int categoryOfFolder(const QString& folder);

// The chapter list of a title in several parts of the Beginner, Random Map or
// Walkthroughs category ("The Art of War", "Crappy Bronze", the four
// campaigns), in list order; empty for any other title.
const QStringList& ChapterTitles(const QString& title);
// The chapter list of a civilization of category 5, in list order; empty for
// any other text.
const QStringList& CivilizationChapters(const QString& civilization);
// The civilizations in the order the window tests them: the twelve of the
// game alphabetically, then the four of the expansion.
const QStringList& civilizationTestOrder();
// The campaigns in the order the window tests them.
const QStringList& walkthroughTestOrder();

} // namespace tw
