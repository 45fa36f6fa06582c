// quorvan4-tool: resave, dump and create project files from the command line.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/FileTypes.h"
#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  quorvan4-tool resave [--project DIR] [--type TYPE] IN OUT\n"
    "      load IN as the editor does and write it to OUT at data version 576\n"
    "  quorvan4-tool dump [--project DIR] [--type TYPE] IN\n"
    "      print IN as indented JSON (texts in UTF-8)\n"
    "  quorvan4-tool new-project DIR\n"
    "      create the folders and data files of a new project in DIR\n"
    "  quorvan4-tool types\n"
    "      list the file types\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "quorvan4-tool: %s\n", message.c_str());
    return 1;
}

struct cArgs {
    std::string command;
    std::optional<std::string> project;
    std::optional<std::string> type;
    std::vector<std::string> files;
};

std::optional<cArgs> ParseArgs(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    cArgs args;
    args.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--project" || arg == "--type") && i + 1 < argc) {
            (arg == "--project" ? args.project : args.type) = argv[++i];
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            args.files.push_back(arg);
        }
    }
    return args;
}

// Data paths are stored-form paths relative to the project folder, so the
// user's file names are made absolute before the tool moves into a project.
std::optional<std::string> StoredAbsolute(const std::string& native) {
    return StoredPath(fs::absolute(native).lexically_normal().string());
}

// Loads the project's data read-only, or starts from built-in content.
bool PrepareProject(const cArgs& args) {
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    if (!args.project) return true;
    if (::chdir(args.project->c_str()) != 0) return false;
    return LoadProject(cLoadOptions{.writeBack = false}) != 0;
}

struct cOpened {
    const cFileType* type = nullptr;
    std::unique_ptr<cDataDocument> document;
};

// Resolves the type and loads the input; prints the error and returns nothing on failure.
std::optional<cOpened> OpenInput(const cArgs& args, const std::string& inNative, const std::string& inStored) {
    const cFileType* type = args.type ? FileTypeByName(*args.type) : FileTypeForPath(inStored);
    if (!type) {
        Fail(args.type ? "unknown file type '" + *args.type + "' (see 'quorvan4-tool types')"
                       : "cannot tell the file type of '" + inNative + "'; name it with --type");
        return std::nullopt;
    }
    cOpened opened{type, type->create()};
    if (!opened.document->Load(inStored)) {
        const cLoadFailure& failure = LastLoadFailure();
        const std::string where = failure.opened ? "damaged at byte " + std::to_string(failure.offset) + ": " : "";
        Fail("cannot read '" + inNative + "' as " + type->name + ": " + where + failure.reason);
        return std::nullopt;
    }
    if (std::size_t ignored = LastLoadIgnoredBytes()) {
        std::fprintf(stderr, "quorvan4-tool: '%s': %zu bytes after the end of the data were ignored\n",
                     inNative.c_str(), ignored);
    }
    return opened;
}

int Resave(const cArgs& args) {
    if (args.files.size() != 2) return Fail("resave takes IN and OUT\n" + std::string(kUsage));
    auto in = StoredAbsolute(args.files[0]);
    auto out = StoredAbsolute(args.files[1]);
    if (!in || !out) return Fail("file names must be representable in Shift-JIS");
    if (!PrepareProject(args)) return Fail("cannot load the project in '" + *args.project + "'");
    auto opened = OpenInput(args, args.files[0], *in);
    if (!opened) return 1;
    if (!opened->document->Save(*out)) return Fail("cannot write '" + args.files[1] + "'");
    return 0;
}

int Dump(const cArgs& args) {
    if (args.files.size() != 1) return Fail("dump takes IN\n" + std::string(kUsage));
    auto in = StoredAbsolute(args.files[0]);
    if (!in) return Fail("file names must be representable in Shift-JIS");
    if (!PrepareProject(args)) return Fail("cannot load the project in '" + *args.project + "'");
    auto opened = OpenInput(args, args.files[0], *in);
    if (!opened) return 1;
    cJsonWriter json;
    opened->document->Dump(json);
    std::fputs(json.Result().c_str(), stdout);
    return 0;
}

int NewProject(const cArgs& args) {
    if (args.files.size() != 1) return Fail("new-project takes DIR\n" + std::string(kUsage));
    std::error_code ec;
    fs::create_directories(args.files[0], ec);
    if (ec || ::chdir(args.files[0].c_str()) != 0) return Fail("cannot use the folder '" + args.files[0] + "'");
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    CreateProjectFolders();
    if (!LoadProject()) return Fail("cannot create the project files");
    return 0;
}

int Types() {
    for (const cFileType& type : FileTypes()) std::printf("%-14s %s\n", type.name.c_str(), type.filePattern.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = ParseArgs(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (args->command == "resave") return Resave(*args);
    if (args->command == "dump") return Dump(*args);
    if (args->command == "new-project") return NewProject(*args);
    if (args->command == "types") return Types();
    std::fputs(kUsage, stderr);
    return 2;
}
