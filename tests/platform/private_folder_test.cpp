#include "platform/private_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The one folder that PreparePrivateFolder made or accepted in `base`.
fs::path OnlyFolderIn(const fs::path& base) {
    fs::path found;
    for (const fs::directory_entry& entry : fs::directory_iterator(base)) {
        found = entry.path();
    }
    return found;
}

TEST(PreparePrivateFolder, CreatesAFolderOfTheUserAndReusesIt) {
    testing::ScratchFolder scratch;
    const TempFolderResult first = PreparePrivateFolder(scratch.Path());
    ASSERT_TRUE(first.Ok()) << first.Error;
    EXPECT_EQ(first.Folder, OnlyFolderIn(scratch.Path()));
    EXPECT_TRUE(fs::is_directory(first.Folder));
    EXPECT_TRUE(first.Folder.filename().string().starts_with("kelvo-"));
    const TempFolderResult again = PreparePrivateFolder(scratch.Path());
    EXPECT_TRUE(again.Ok()) << again.Error;
    EXPECT_EQ(again.Folder, first.Folder);
}

TEST(PreparePrivateFolder, RefusesAFileInItsPlaceAndAMissingBase) {
    testing::ScratchFolder scratch;
    const fs::path folder = PreparePrivateFolder(scratch.Path()).Folder;
    ASSERT_FALSE(folder.empty());
    fs::remove(folder);
    std::ofstream(folder) << "not a folder";
    const TempFolderResult file = PreparePrivateFolder(scratch.Path());
    EXPECT_FALSE(file.Ok());
    EXPECT_TRUE(file.Folder.empty());

    const TempFolderResult missing = PreparePrivateFolder(scratch.Path() / "no" / "such");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error.find("cannot be used for print documents"), std::string::npos);
}

TEST(PreparePrivateFolder, WorksBelowAFolderWithABulgarianName) {
    testing::ScratchFolder scratch;
    const fs::path base = scratch.Path() / fs::path(u8"допуски и сглобки");
    fs::create_directories(base);
    const TempFolderResult result = PreparePrivateFolder(base);
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Folder.parent_path(), base);
}

#ifndef _WIN32
fs::path OwnFolderIn(const fs::path& base) {
    return base / ("kelvo-" + std::to_string(::geteuid()));
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(PreparePrivateFolderPosix, CreatesTheFolderForItsOwnerOnly) {
    testing::ScratchFolder scratch;
    const TempFolderResult result = PreparePrivateFolder(scratch.Path());
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Folder, OwnFolderIn(scratch.Path()));
    EXPECT_EQ(ModeOf(result.Folder), 0700u);
}

TEST(PreparePrivateFolderPosix, RefusesALinkPlacedWhereTheFolderGoes) {
    testing::ScratchFolder scratch;
    fs::create_directories(scratch.Path() / "elsewhere");
    fs::permissions(scratch.Path() / "elsewhere", fs::perms::owner_all);
    fs::create_directory_symlink(scratch.Path() / "elsewhere", OwnFolderIn(scratch.Path()));
    const TempFolderResult result = PreparePrivateFolder(scratch.Path());
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.Folder.empty());
    EXPECT_NE(result.Error.find("link"), std::string::npos);
}

TEST(PreparePrivateFolderPosix, RefusesAFolderOthersCanEnter) {
    testing::ScratchFolder scratch;
    fs::create_directories(OwnFolderIn(scratch.Path()));
    ::chmod(OwnFolderIn(scratch.Path()).c_str(), 0755);
    const TempFolderResult result = PreparePrivateFolder(scratch.Path());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("other users have access"), std::string::npos);
}

TEST(PreparePrivateFolderPosix, RefusesAFolderOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    testing::ScratchFolder scratch;
    const fs::path folder = OwnFolderIn(scratch.Path());
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    const TempFolderResult result = PreparePrivateFolder(scratch.Path());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("another user"), std::string::npos);
}

TEST(PrepareUserTempFolderPosix, UsesTmpdirWhenItIsAnAbsolutePath) {
    testing::ScratchFolder scratch;
    TempFolderResult result;
    {
        testing::ScopedEnvironment tmpdir("TMPDIR", scratch.Path().string());
        result = PrepareUserTempFolder();
    }
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Folder, OwnFolderIn(scratch.Path()));
}
#else
TEST(PrepareUserTempFolderWindows, UsesTheUsersTemporaryFolder) {
    testing::ScratchFolder scratch;
    TempFolderResult result;
    {
        testing::ScopedEnvironment tmp("TMP", scratch.Path().string());
        result = PrepareUserTempFolder();
    }
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Folder.parent_path(), scratch.Path());
}
#endif

}  // namespace
}  // namespace kelvo
