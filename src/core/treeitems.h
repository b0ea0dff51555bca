#pragma once
// The items of the four technology-tree screens: one table, read by the tree
// windows and by the drawings of their pictures. Each item is a picture of
// its subject in a frame, at a place given in twips.
#include <span>

namespace tw {

// What kind of subject an item is; it sets the frame's colour.
enum class TreeItemKind { Building, Unit, Expansion, Technology, NonTech };

struct TreeItem {
    int screen;           // 1 to 4
    int index;            // the index of its picture and frame on the screen
    const char* tooltip;  // as the tree shows it; nullptr: no tooltip
    const char* subject;  // the subject key the item opens, and its picture
    int left, top, width, height;
    TreeItemKind kind;
    bool dotted;          // drawn dotted when the frame is thin
};

inline constexpr int kTreeScreens = 4;

// Every item, screen by screen.
std::span<const TreeItem> treeItems();
// The items of one screen (1 to 4); none for another number.
std::span<const TreeItem> treeItems(int screen);
// nullptr when the screen has no item with that index.
const TreeItem* findTreeItem(int screen, int index);

} // namespace tw
