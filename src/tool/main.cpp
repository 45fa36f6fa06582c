// quorvan4-tool: resave, dump, edit and create project files from the command line.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/FileTypes.h"
#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"
#include "platform/HugePages.h"
#include "stage/StageFileSafety.h"
#include "starter/StarterProject.h"
#include "text/Sjis.h"
#include "tool/EditCommand.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  quorvan4-tool resave [--project DIR] [--type TYPE] IN OUT\n"
    "      load IN as the editor does and write it to OUT at data version 576\n"
    "  quorvan4-tool dump [--project DIR] [--type TYPE] IN\n"
    "      print IN as indented JSON (texts in UTF-8)\n"
    "  quorvan4-tool edit [--project DIR] IN OUT\n"
    "      apply the edit commands read from standard input to the stage IN and\n"
    "      write it to OUT (see README.md for the commands)\n"
    "  quorvan4-tool new-project [--starter] DIR\n"
    "      create the folders and data files of a new project in DIR; with\n"
    "      --starter also pictures, sounds, palette entries and a sample stage\n"
    "  quorvan4-tool types\n"
    "      list the file types\n";

// Gives the exit code 1 of a failed command, so that a command can end with `return Fail(...)`.
// InputType uses it only for the message and drops the code.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quorvan4-tool: %s\n", message.c_str());
    return 1;
}

// The command line taken apart but not judged: `files` keeps the names in the order and form they
// were typed, and each command checks for itself how many it needs.
struct cArgs {
    std::string command;
    std::optional<std::string> project;
    std::optional<std::string> type;
    bool starter = false;
    std::vector<std::string> files;
};

// Options and file names may come in any order after the command, and a repeated option keeps its
// last value. Nothing is returned when there is no command or an option is not understood; main
// then prints the usage.
std::optional<cArgs> ParseArgs(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    cArgs args;
    args.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // The value is taken as it stands, even when it begins with "--". An option without a
        // value falls through to the "--" branch and is refused: in `dump a --project`, argc is 4
        // and i is 3, so i + 1 < argc fails.
        if ((arg == "--project" || arg == "--type") && i + 1 < argc) {
            (arg == "--project" ? args.project : args.type) = argv[++i];
        } else if (arg == "--starter") {
            args.starter = true;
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
    // fs::absolute works from the current folder, so this has to run before PrepareProject changes
    // it. Started in /home/work, "../a" becomes "/home/a". The callers report an empty result as a
    // name Shift-JIS cannot hold.
    return StoredPath(fs::absolute(native).lexically_normal().string());
}

// Loads the project's data read-only, or starts from built-in content.
bool PrepareProject(const cArgs& args) {
    // The version and the empty project come first, so a load starts from a known state and a run
    // without --project has usable content. False is returned only when --project was given, which
    // is why the callers may read *args.project in their message.
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    if (!args.project) return true;
    if (::chdir(args.project->c_str()) != 0) return false;
    return LoadProject(cLoadOptions{.writeBack = false}) != 0;
}

// The type of the input, from --type or its file name; prints the error and returns nothing when unknown.
const cFileType* InputType(const cArgs& args, const std::string& inNative, const std::string& inStored) {
    // A given --type wins over the file name, so a file with an unusual name can still be read.
    const cFileType* type = args.type ? FileTypeByName(*args.type) : FileTypeForPath(inStored);
    if (!type) {
        Fail(args.type ? "unknown file type '" + *args.type + "' (see 'quorvan4-tool types')"
                       : "cannot tell the file type of '" + inNative + "'; name it with --type");
    }
    return type;
}

// Describes the most recent load, so it must be called before anything else is loaded. The byte
// offset is mentioned only when the file could be opened: with offset 12 the message reads
// "damaged at byte 12: " and then the reason.
int CannotRead(const std::string& inNative, const cFileType& type) {
    const cLoadFailure& failure = LastLoadFailure();
    const std::string where = failure.opened ? "damaged at byte " + std::to_string(failure.offset) + ": " : "";
    return Fail("cannot read '" + inNative + "' as " + type.name + ": " + where + failure.reason);
}

// Bytes a file held after the end of its data are ignored, but said.
void ReportIgnoredBytes(const std::string& inNative) {
    // Like CannotRead this asks about the latest load, so it directly follows it. The message goes
    // to stderr, which keeps a dump's JSON on stdout free of other text.
    if (std::size_t ignored = LastLoadIgnoredBytes()) {
        std::fprintf(stderr, "quorvan4-tool: '%s': %zu bytes after the end of the data were ignored\n",
                     inNative.c_str(), ignored);
    }
}

// A warning the editor would show in a box (Shift-JIS).
void Note(const std::string& text) {
    std::fprintf(stderr, "quorvan4-tool: note: %s\n", text::SjisToUtf8(text).c_str());
}

int Resave(const cArgs& args) {
    if (args.files.size() != 2) return Fail("resave takes IN and OUT\n" + std::string(kUsage));
    auto in = StoredAbsolute(args.files[0]);
    auto out = StoredAbsolute(args.files[1]);
    if (!in || !out) return Fail("file names must be representable in Shift-JIS");
    // The current folder may change here; `in` and `out` are absolute by now and still name the
    // user's files.
    if (!PrepareProject(args)) return Fail("cannot load the project in '" + *args.project + "'");
    const cFileType* type = InputType(args, args.files[0], *in);
    if (!type) return 1;
    auto document = type->create();
    if (!document->Load(*in)) return CannotRead(args.files[0], *type);
    ReportIgnoredBytes(args.files[0]);
    const bool saved = document->Save(*out);
    // The notes are printed before the result is looked at, so they are seen even when the file
    // could not be written.
    for (const std::string& note : document->m_Notes) Note(note);
    if (!saved) return Fail("cannot write '" + args.files[1] + "'");
    return 0;
}

// The JSON goes out while the file is read, so a large file never sits in memory as text.
int Dump(const cArgs& args) {
    if (args.files.size() != 1) return Fail("dump takes IN\n" + std::string(kUsage));
    auto in = StoredAbsolute(args.files[0]);
    if (!in) return Fail("file names must be representable in Shift-JIS");
    if (!PrepareProject(args)) return Fail("cannot load the project in '" + *args.project + "'");
    const cFileType* type = InputType(args, args.files[0], *in);
    if (!type) return 1;
    cJsonWriter json(stdout);
    // When reading fails partway, stdout may already hold the beginning of the JSON; the exit code
    // tells a complete dump from a broken one.
    if (!type->create()->DumpFile(*in, json)) return CannotRead(args.files[0], *type);
    ReportIgnoredBytes(args.files[0]);
    // Output may still be buffered at this point, so a full disk may show up only here.
    if (!json.Flush()) return Fail("cannot write the dump");
    return 0;
}

// The editor's stage save without its dialogs and backup: the one place
// `edit` writes its output.
bool SaveEditedStage(const std::string& stored) {
    // Runs before the file is written and hands its warnings to Note, which prints them where the
    // editor would open a box.
    PrepareStageSave(g_Project.m_Stage, Note);
    return g_Project.m_Stage.SaveFile(stored) != 0;
}

int Edit(const cArgs& args) {
    if (args.files.size() != 2) return Fail("edit takes IN and OUT\n" + std::string(kUsage));
    auto in = StoredAbsolute(args.files[0]);
    auto out = StoredAbsolute(args.files[1]);
    if (!in || !out) return Fail("file names must be representable in Shift-JIS");
    if (!PrepareProject(args)) return Fail("cannot load the project in '" + *args.project + "'");
    // The input is read as a stage whatever its name, so InputType is not asked.
    if (!g_Project.m_Stage.LoadFile(*in)) {
        return Fail("cannot read '" + args.files[0] + "' as stage: " + LastLoadError());
    }
    // As the editor opens a stage.
    g_Project.m_bStageOpen = true;
    // Needs the loaded stage and has to precede the commands, so that the history starts from the
    // stage as it was read.
    g_Project.m_EditState.RebuildHistory(g_Project.m_Stage);
    std::string notes;
    const std::string error = RunEditCommands(std::cin, notes);
    // Shown before the error is checked, so the notes appear whether or not the commands were
    // accepted.
    std::fputs(notes.c_str(), stderr);
    // Leaving here keeps OUT untouched: SaveEditedStage below is reached only when the commands
    // gave no error.
    if (!error.empty()) return Fail(error + "; nothing written");
    if (!SaveEditedStage(*out)) return Fail("cannot write '" + args.files[1] + "'");
    return 0;
}

int NewProject(const cArgs& args) {
    if (args.files.size() != 1) return Fail("new-project takes DIR\n" + std::string(kUsage));
    std::error_code ec;
    // The starter content replaces palettes, media entries and pictures, so it
    // never goes into a folder that already holds something.
    if (args.starter && fs::exists(args.files[0]) && !fs::is_empty(args.files[0], ec)) {
        return Fail("the folder '" + args.files[0] + "' is not empty; the starter project needs a new folder");
    }
    // A folder that already exists is no error here, so `ec` is set only when the folder cannot be
    // made.
    fs::create_directories(args.files[0], ec);
    // The steps below work in the current folder, so the move into DIR has to succeed before any
    // of them.
    if (ec || ::chdir(args.files[0].c_str()) != 0) return Fail("cannot use the folder '" + args.files[0] + "'");
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    CreateProjectFolders();
    // Unlike in PrepareProject, writing back stays on: this load is what puts the data files into
    // the folders made just before.
    if (!LoadProject()) return Fail("cannot create the project files");
    if (args.starter) {
        // Needs the folders and the loaded project from the steps above. The name it returns is in
        // Shift-JIS and is converted for the terminal.
        const std::string failed = WriteStarterProject();
        if (!failed.empty()) return Fail("cannot write '" + text::SjisToUtf8(failed) + "'");
    }
    return 0;
}

int Types() {
    // Names are padded to 14 columns so the patterns line up; a longer name is not cut but pushes
    // its pattern to the right.
    for (const cFileType& type : FileTypes()) std::printf("%-14s %s\n", type.name.c_str(), type.filePattern.c_str());
    return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when a command failed and said why, 2 when the command line was not
// understood and the usage was printed.
int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);
    auto args = ParseArgs(argc, argv);
    if (!args || (args->starter && args->command != "new-project")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (args->command == "resave") return Resave(*args);
    if (args->command == "dump") return Dump(*args);
    if (args->command == "edit") return Edit(*args);
    if (args->command == "new-project") return NewProject(*args);
    if (args->command == "types") return Types();
    // ParseArgs accepts any first word as the command, so an unknown one is noticed only here. An
    // option placed before the command ends here too: in `--type stage dump a` the command is
    // "--type".
    std::fputs(kUsage, stderr);
    return 2;
}
