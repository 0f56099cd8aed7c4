#include "platform/file_access.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/user_folders.h"
#include "scratch_folder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingBeside) {
    testing::ScratchFolder scratch;
    const fs::path target = scratch.Path() / "list.pls";
    ASSERT_EQ(WriteFileAtomically(target, "old\r\n"), "");
    ASSERT_EQ(WriteFileAtomically(target, std::string("new\0bytes", 9)), "");
    EXPECT_EQ(ReadAll(target), std::string("new\0bytes", 9));
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
}

TEST(WriteFileAtomically, LeavesTheOldFileWholeWhenTheNewOneCannotTakeItsPlace) {
    testing::ScratchFolder scratch;
    const fs::path target = scratch.Path() / "list";
    fs::create_directories(target / "occupied");  // a folder cannot be replaced by a file
    EXPECT_NE(WriteFileAtomically(target, "new"), "");
    EXPECT_TRUE(fs::is_directory(target / "occupied"));
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);

    // A folder that is not there: the write fails with the path named, nothing is created.
    const std::string error = WriteFileAtomically(scratch.Path() / "no" / "list", "new");
    EXPECT_NE(error.find("no"), std::string::npos);
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
}

TEST(FileAccess, BulgarianFileNameRoundTrip) {
    testing::ScratchFolder scratch;
    const fs::path target = scratch.Path() / fs::path(u8"Контролен лист 10 H7.rtf");
    const std::string bytes = "{\\rtf1 \xD0\x94\xD0\xBE\xD0\xBF\xD1\x83\xD1\x81\xD0\xBA}";
    ASSERT_EQ(WriteFileAtomically(target, bytes), "");
    const FileReadResult read = ReadFileBytes(target);
    ASSERT_TRUE(read.Bytes) << read.Error;
    EXPECT_EQ(*read.Bytes, bytes);
    // The name on disk is the one given.
    EXPECT_TRUE(fs::directory_iterator(scratch.Path())->path().filename() == target.filename());
    ASSERT_EQ(WriteFileReplacing(target, "second"), "");
    EXPECT_EQ(*ReadFileBytes(target).Bytes, "second");
}

TEST(ReadFileBytes, RefusesWhatIsNotARegularFileOrIsTooLarge) {
    testing::ScratchFolder scratch;
    const fs::path file = scratch.Path() / "template.txt";
    ASSERT_EQ(WriteFileAtomically(file, "0123456789"), "");
    EXPECT_EQ(*ReadFileBytes(file, 10).Bytes, "0123456789");

    const FileReadResult tooLarge = ReadFileBytes(file, 9);
    EXPECT_FALSE(tooLarge.Bytes);
    EXPECT_NE(tooLarge.Error.find("larger than 9 bytes"), std::string::npos);

    const FileReadResult folder = ReadFileBytes(scratch.Path());
    EXPECT_FALSE(folder.Bytes);
    EXPECT_NE(folder.Error.find(scratch.Path().filename().string()), std::string::npos);

    const FileReadResult missing = ReadFileBytes(scratch.Path() / "missing.txt");
    EXPECT_FALSE(missing.Bytes);
    EXPECT_NE(missing.Error.find("missing.txt"), std::string::npos);
}

TEST(UserDataFolder, IsTheSystemsFolderForUserData) {
#ifdef _WIN32
    testing::ScopedEnvironment appData("APPDATA", "C:\\Users\\Ivan\\AppData\\Roaming");
    EXPECT_EQ(UserDataFolder(), fs::path("C:\\Users\\Ivan\\AppData\\Roaming\\kelvo"));
#else
    {
        testing::ScopedEnvironment xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(UserDataFolder(), "/data/home/kelvo");
    }
    testing::ScopedEnvironment relative("XDG_DATA_HOME", "relative/ignored");
    const fs::path fallback = UserDataFolder();
    EXPECT_TRUE(fallback.empty() || fallback.string().ends_with("/.local/share/kelvo"));
#endif
}

}  // namespace
}  // namespace kelvo
