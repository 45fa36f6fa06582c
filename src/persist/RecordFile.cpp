#include "persist/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Log.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"

std::optional<cReader> OpenForRead(const std::string& path) {
    const std::string& stored = path.empty() ? std::string("err") : path;
    std::ifstream in(NativePath(stored), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() < 4) return std::nullopt;
    cReader reader(std::move(bytes), stored);
    g_LoadVersion = reader.U32();
    return reader;
}

cWriter OpenForWrite() {
    cWriter out;
    out.I32(g_SaveVersion);
    return out;
}

namespace {
std::string g_LastLoadError;
}

const std::string& LastLoadError() { return g_LastLoadError; }

bool LoadWholeFile(const std::string& path, const std::function<void(cReader&)>& load) {
    uint32_t previousVersion = g_LoadVersion;
    std::optional<cReader> in = OpenForRead(path);
    if (!in) {
        g_LastLoadError = "cannot open the file, or it is too short to be a data file";
        return false;
    }
    load(*in);
    if (in->Ok()) return true;
    g_LastLoadError = in->Error();
    ReportLog("%s", in->Error().c_str());
    ReportLog("Load failed: %s (data version %u)", in->Source().c_str(), g_LoadVersion);
    g_LoadVersion = previousVersion;
    return false;
}

bool SaveWholeFile(const std::string& path, const std::function<void(cWriter&)>& save) {
    cWriter out = OpenForWrite();
    save(out);
    return WriteFileAtomically(path, out.Bytes());
}

bool WriteFileAtomically(const std::string& path, const std::vector<char>& bytes) {
    std::string target = NativePath(path);
    if (target.empty()) return false;
    std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
