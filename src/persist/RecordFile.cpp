/*
 * Loads and saves whole files around a callback that handles the contents. LoadWholeFile opens the
 * file, which sets g_LoadVersion, runs the callback and then judges the result by the reader's Ok
 * state; the reason for a failure stays in globals here for the editor to ask for. Saving writes
 * to a temporary file, and Commit puts it in the target's place only after the flush, the fsync
 * and the close have succeeded.
 */
#include "persist/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/Log.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"

std::optional<cReader> OpenForRead(const std::string& path) {
    // Both branches give a temporary string, whose life the const reference extends to the end of
    // the function.
    const std::string& stored = path.empty() ? std::string("err") : path;
    int fd = ::open(NativePath(stored).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // A folder can be opened read-only without an error, so the type is checked as well. A file of
    // exactly 4 bytes passes: it holds the version word and nothing more.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 4) {
        ::close(fd);
        return std::nullopt;
    }
    cReader reader(fd, static_cast<std::size_t>(st.st_size), stored);
    uint32_t version = reader.U32();
    if (!reader.Ok()) return std::nullopt;
    g_LoadVersion = version;
    return reader;
}

namespace {
cLoadFailure g_LastLoadFailure;
std::string g_LastLoadError;
std::size_t g_LastLoadIgnoredBytes = 0;
}  // namespace

void SetLastLoadFailure(cLoadFailure failure) {
    g_LastLoadFailure = std::move(failure);
    g_LastLoadError = g_LastLoadFailure.Text();
}

std::string cLoadFailure::Text() const {
    const std::string file = path.empty() ? std::string("err") : path;
    // A file that never opened has no offset to name; otherwise the text reads like "a.dat:
    // damaged at byte 12: " and the reason.
    if (!opened) return file + ": " + reason;
    return file + ": damaged at byte " + std::to_string(offset) + ": " + reason;
}

const cLoadFailure& LastLoadFailure() { return g_LastLoadFailure; }
const std::string& LastLoadError() { return g_LastLoadError; }
std::size_t LastLoadIgnoredBytes() { return g_LastLoadIgnoredBytes; }

bool LoadWholeFile(const std::string& path, const std::function<void(cReader&)>& load) {
    // Taken before OpenForRead, which overwrites g_LoadVersion as soon as it has read the version
    // word.
    uint32_t previousVersion = g_LoadVersion;
    g_LastLoadIgnoredBytes = 0;
    std::optional<cReader> in = OpenForRead(path);
    if (!in) {
        SetLastLoadFailure({path, false, 0, "cannot open the file, or it is too short to be a data file"});
        return false;
    }
    load(*in);
    if (in->Ok()) {
        g_LastLoadIgnoredBytes = in->Remaining();
        if (g_LastLoadIgnoredBytes > 0) {
            ReportLog("%s: %zu bytes after the end of the data were ignored", in->Source().c_str(),
                      g_LastLoadIgnoredBytes);
        }
        // The stored failure is not cleared here, so LastLoadError speaks of the latest load only
        // if that load returned false.
        return true;
    }
    SetLastLoadFailure({in->Source(), true, in->ErrorOffset(), in->Error()});
    ReportLog("%s", in->ErrorLogText().c_str());
    ReportLog("Load failed: %s (data version %u, damaged at byte %zu)", in->Source().c_str(), g_LoadVersion,
              in->ErrorOffset());
    // Restored last, because the log line above still prints the version of the damaged file.
    g_LoadVersion = previousVersion;
    return false;
}

namespace {

// A file written under a temporary name that replaces the target only once
// it is completely on disk; until then (and on any failure) the last good
// copy stays where it was.
class cReplacingFile {
public:
    explicit cReplacingFile(const std::string& path) : m_Target(NativePath(path)), m_Temp(m_Target + ".tmp") {
        // The temporary file lies beside the target, which keeps the rename inside one folder.
        if (!m_Target.empty()) m_Fd = ::open(m_Temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    ~cReplacingFile() {
        if (m_Fd >= 0) ::close(m_Fd);
        if (!m_Committed) std::remove(m_Temp.c_str());
    }
    cReplacingFile(const cReplacingFile&) = delete;
    cReplacingFile& operator=(const cReplacingFile&) = delete;

    int Fd() const { return m_Fd; }

    bool Commit() {
        bool ok = ::fsync(m_Fd) == 0;
        // The close comes first in the expression so that it runs even after a failed fsync.
        // Setting m_Fd to -1 then keeps the destructor from closing the same number again.
        ok = ::close(m_Fd) == 0 && ok;
        m_Fd = -1;
        // m_Committed follows the rename alone. If only the folder sync fails, the caller gets
        // false although the target is already the new file, and the destructor has no temporary
        // file to remove.
        m_Committed = ok && std::rename(m_Temp.c_str(), m_Target.c_str()) == 0;
        return m_Committed && SyncFolder();
    }

private:
    // The rename itself reaches the disk only with its folder; a backup of the
    // old file may be deleted once this returned.
    bool SyncFolder() const {
        std::string folder = std::filesystem::path(m_Target).parent_path().string();
        // A bare file name has an empty parent path, which means the current folder.
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    }

    // Must stay declared before m_Temp, whose initialiser reads it.
    std::string m_Target;
    std::string m_Temp;
    int m_Fd = -1;
    bool m_Committed = false;
};

}  // namespace

bool SaveRawFile(const std::string& path, const std::function<void(cWriter&)>& save) {
    cReplacingFile file(path);
    if (file.Fd() < 0) return false;
    cWriter out(file.Fd());
    save(out);
    // The flush has to come before Commit, which closes the descriptor the writer uses. If it
    // fails, Commit is skipped and the destructor removes the temporary file.
    return out.Flush() && file.Commit();
}

bool SaveWholeFile(const std::string& path, const std::function<void(cWriter&)>& save) {
    return SaveRawFile(path, [&](cWriter& out) {
        out.I32(g_SaveVersion);
        save(out);
    });
}
