// Every save into a folder that is read-only, or on a disk that is full, must fail with the path and the reason, and
// leave the old file as it was. The test makes such folders with mounts of its own, in a namespace of its own, which
// needs no privileges; where the host allows no such namespace, it is skipped.

#include "calculator/field_file.h"
#include "korvane/core/antenna/antenna.h"
#include "korvane/core/environ/registry.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/project/project.h"
#include "korvane/core/results/profile_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/fuzz/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kv::test {
namespace {

bool WriteProcFile(const char* path, const std::string& text)
{
    const FileDescriptor file(open(path, O_WRONLY | O_CLOEXEC));
    return file.Get() >= 0 && write(file.Get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

/// Enters a user and mount namespace in which this process may mount what it likes. Its mounts reach nobody else.
bool EnterOwnMounts()
{
    static const bool entered = [] {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        return WriteProcFile("/proc/self/setgroups", "deny") &&
               WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
               WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1") &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return entered;
}

enum class Trouble { ReadOnly, Full };

/// While this object lives, a folder keeps its files but takes nothing more: it is read-only, or its disk is full.
class TroubledFolder {
public:
    TroubledFolder(const fs::path& folder, Trouble trouble) : folder_(folder)
    {
        if (trouble == Trouble::ReadOnly) {
            Require(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr));
            Require(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr));
            return;
        }
        // A small disk of its own, with a copy of the folder's files, filled to the last byte.
        fs::copy(folder, copy_.Path(), fs::copy_options::recursive);
        Require(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m"));
        fs::copy(copy_.Path(), folder, fs::copy_options::recursive);
        const FileDescriptor filler(open((folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        Require(filler.Get());
        const std::string block(4096, 'x');
        while (write(filler.Get(), block.data(), block.size()) > 0) {
        }
        while (write(filler.Get(), block.data(), 1) > 0) {
        }
    }

    TroubledFolder(const TroubledFolder&) = delete;
    TroubledFolder& operator=(const TroubledFolder&) = delete;
    ~TroubledFolder() { umount2(folder_.c_str(), MNT_DETACH); }

private:
    static void Require(int status)
    {
        if (status < 0)
            throw std::runtime_error(std::string("Cannot prepare the folder: ") + std::strerror(errno));
    }

    fs::path folder_;
    TempDir copy_;
};

/// An installation with a project, in which each way of saving writes one file.
struct Installation {
    Installation()
    {
        fs::create_directories(Box.Dir / "Projects");
        Project.FileName = Box.Dir / "Projects/plan.kvp";
        Towns.Type = LayerType::Points;
        Towns.FilePath = Box.Dir / "Maps/Towns.usr";
    }

    Sandbox Box;
    StoredSettings Settings;
    TProject Project{Box.Env, Settings};
    TMapLayer Towns;
};

/// One way of saving: it writes the file anew, with content that depends on `version`, and returns its path.
struct SaveCase {
    const char* Name;
    std::function<fs::path(Installation&, int version)> Save;
    bool KeepsOldFile = true; ///< Result files alone are emptied before they are written.
};

const std::vector<SaveCase>& SaveCases()
{
    static const std::vector<SaveCase> cases{
        {"project",
         [](Installation& in, int version) {
             in.Project.Name = "Version " + std::to_string(version);
             in.Project.Save();
             return in.Project.FileName;
         }},
        {"setting",
         [](Installation& in, int version) {
             WriteIntSetting(in.Box.Env, setting::Zoom, version);
             return in.Box.Env.InstallDir / "korvane.ini";
         }},
        {"map registry",
         [](Installation& in, int version) {
             in.Box.Env.MapList.assign(version, TMap{.Name = "Small", .Path = in.Box.Dir / "Maps/Small.map"});
             SaveMapRegistry(in.Box.Env);
             return in.Box.Env.InstallDir / "maps.inf";
         }},
        {"layer objects",
         [](Installation& in, int version) {
             in.Towns.Objects.assign(version, UserObject{.Name = "Town", .X = 600000, .Y = 400000});
             SaveLayerObjects(in.Towns);
             return in.Towns.FilePath;
         }},
        {"antenna",
         [](Installation& in, int version) {
             TAntenna antenna;
             antenna.H.fill(1.0F / static_cast<float>(version));
             antenna.SaveAntAs(in.Box.Env.AntennaDir / "Omni.ant");
             return in.Box.Env.AntennaDir / "Omni.ant";
         }},
        {"profile",
         [](Installation& in, int version) {
             fs::path path = in.Box.Dir / "Projects/path.prf";
             SaveProfileFile(path, {.Step = 100, .Heights = std::vector<float>(version, 500)});
             return path;
         }},
        {"result",
         [](Installation& in, int version) {
             fs::path path = in.Box.Dir / "Projects/result.kvo";
             // Larger each time, so that the space that its emptying frees cannot hold it.
             FileBatch batch;
             FieldFile result(path, FieldFileHeader{.cols = 100 * version, .rows = 100 * version}, batch);
             result.WriteFieldFile();
             return path;
         },
         false},
    };
    return cases;
}

class UnwritableFolder : public testing::TestWithParam<Trouble> {
protected:
    void SetUp() override
    {
        if (!EnterOwnMounts())
            GTEST_SKIP() << "This host lets no process mount file systems of its own";
    }
};

TEST_P(UnwritableFolder, FailsEverySaveWithThePathAndTheReasonAndKeepsTheOldFile)
{
    const char* reason = GetParam() == Trouble::ReadOnly ? "Read-only file system" : "No space left on device";
    Installation in;
    for (const SaveCase& save : SaveCases()) {
        SCOPED_TRACE(save.Name);
        save.Save(in, 1);
        const fs::path file = save.Save(in, 2); // a project keeps the first version as its backup
        const std::string before = ReadFile(file).value();
        const std::optional<std::string> backup = ReadFile(file.native() + ".bak");

        const TroubledFolder folder(file.parent_path(), GetParam());
        try {
            save.Save(in, 3);
            ADD_FAILURE() << "The save reported no failure";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.parent_path().native()));
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
        if (save.KeepsOldFile) {
            EXPECT_EQ(ReadFile(file), before);
            EXPECT_EQ(ReadFile(file.native() + ".bak"), backup);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolder, testing::Values(Trouble::ReadOnly, Trouble::Full),
                         [](const auto& trouble) { return trouble.param == Trouble::ReadOnly ? "ReadOnly" : "Full"; });

} // namespace
} // namespace kv::test
