#include "output/print_list_keep.h"

namespace kelvo {

int ListIndexOfMenuEntry(const std::vector<PrintListEntry>& list, int menuIndex,
                         const std::filesystem::path& programFolder) {
    int seen = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!HasTemplateFile(list[index], programFolder)) {
            continue;
        }
        if (seen == menuIndex) {
            return static_cast<int>(index);
        }
        ++seen;
    }
    return -1;
}

int MenuIndexOfListEntry(const std::vector<PrintListEntry>& list, int listIndex,
                         const std::filesystem::path& programFolder) {
    if (listIndex < 0 || listIndex >= static_cast<int>(list.size()) ||
        !HasTemplateFile(list[listIndex], programFolder)) {
        return -1;
    }
    int menuIndex = 0;
    for (int index = 0; index < listIndex; ++index) {
        menuIndex += HasTemplateFile(list[index], programFolder) ? 1 : 0;
    }
    return menuIndex;
}

}  // namespace kelvo
