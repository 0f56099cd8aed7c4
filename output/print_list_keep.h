#pragma once
// The print list as the menu and the template dialog hold it. The menu lists the entries whose
// template file exists; the dialog lists every entry of the stored list, those whose template is
// missing marked so, so that the user can remove them, and an entry the user keeps is written back
// as it stands (a template folder on a drive that is not mounted comes back with it). The default
// mark is kept as an index among the menu's entries (the settings store's value), the dialog holds
// it as an index into the whole list: these functions translate between the two.

#include <filesystem>
#include <vector>

#include "output/print_list.h"

namespace kelvo {

// The index in `list` of the menu's entry `menuIndex` (counting the entries with a template file
// only); -1 when there is no such entry.
int ListIndexOfMenuEntry(const std::vector<PrintListEntry>& list, int menuIndex,
                         const std::filesystem::path& programFolder);

// The menu index of `list[listIndex]`; -1 when the index is out of range or the entry's template
// is missing (it has no place in the menu).
int MenuIndexOfListEntry(const std::vector<PrintListEntry>& list, int listIndex,
                         const std::filesystem::path& programFolder);

}  // namespace kelvo
