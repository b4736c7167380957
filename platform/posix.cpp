// POSIX side of the platform layer.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "text/charset.h"
#include "text/codepage_tables.h"
#include "text/utf.h"

extern char** environ;

namespace brezzet::platform {

namespace {

constexpr unsigned kUtf8CodePage = 65001;

// Letters and digits of a name, lower-cased ("ISO-8859-1" -> "iso88591").
std::string NormalizedName(const char* s, const char* end) {
    std::string out;
    for (; s < end; ++s) {
        char c = *s;
        if (c >= 'A' && c <= 'Z')
            out += char(c + 32);
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

bool StartsWith(const std::string& s, const char* prefix, std::string& rest) {
    std::size_t n = std::strlen(prefix);
    if (s.compare(0, n, prefix) != 0) return false;
    rest = s.substr(n);
    return !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
}

// The code page a locale's character set names, or UTF-8 when it names
// none or one that the tables do not hold.
unsigned CodePageOfLocale(const char* locale) {
    const char* dot = std::strchr(locale, '.');
    if (!dot) return kUtf8CodePage;
    const char* end = std::strchr(dot, '@');
    std::string name = NormalizedName(dot + 1, end ? end : dot + std::strlen(dot));
    std::string digits;
    unsigned cp = 0;
    if (StartsWith(name, "iso8859", digits))
        cp = 28590 + unsigned(std::atoi(digits.c_str()));
    else if (StartsWith(name, "windows", digits) || StartsWith(name, "cp", digits) ||
             StartsWith(name, "ibm", digits))
        cp = unsigned(std::atoi(digits.c_str()));
    return cp && text::FindCodePage(cp) ? cp : kUtf8CodePage;
}

int EncodeUtf8(const char16_t* w, int n, char* out, int room) {
    int k = 0;
    auto put = [&](unsigned char b) {
        if (k < room) out[k] = char(b);
        ++k;
    };
    for (int i = 0; i < n; ++i) {
        char32_t c = w[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (w[++i] - 0xDC00);
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD; // a lone surrogate cannot be encoded
        }
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return k <= room ? k : 0;
}

// Maps in the pages of a fresh buffer with one call instead of one fault per
// page; where the system cannot (before Linux 5.14), the pages fault in as
// they are touched.
void PopulatePages(char* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) & ~(kPage - 1);
    std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(begin) + size) & ~(kPage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)size;
#endif
}

// Writes all the bytes to the descriptor; false when a write fails.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

SystemInstant ReadSystemClock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return SystemInstant{std::int64_t(ts.tv_sec), int(ts.tv_nsec)};
}

bool FileModificationTime(const std::string& path, SystemInstant& out) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    out = SystemInstant{std::int64_t(st.st_mtim.tv_sec), int(st.st_mtim.tv_nsec)};
    return true;
}

bool LocalTimeAt(std::int64_t seconds, LocalTime& out) {
    time_t t = time_t(seconds);
    if (std::int64_t(t) != seconds) return false;
    // TZ is read at the first question, as localtime does, and not again
    // for every moment (a getenv and a comparison each time): what changes TZ
    // while the program runs calls tzset, as for the C library itself.
    static const bool zoneRead = (tzset(), true);
    (void)zoneRead;
    tm b{};
    if (!localtime_r(&t, &b)) return false;
    out.year = b.tm_year + 1900;
    out.month = b.tm_mon + 1;
    out.day = b.tm_mday;
    out.hour = b.tm_hour;
    out.minute = b.tm_min;
    out.second = b.tm_sec;
    out.utcOffset = int(b.tm_gmtoff);
    out.zoneName = b.tm_zone ? b.tm_zone : "";
    return true;
}

std::u16string ReadEnvironmentBlock() {
    // An empty string is allowed in a POSIX environment but would end the
    // block early; it names no variable, so it is left out.
    std::u16string block;
    for (char** e = environ; e && *e; ++e) {
        if (**e == '\0') continue;
        block += text::Utf8ToWide(*e);
        block += u'\0';
    }
    block += u'\0';
    return block;
}

std::int64_t ReadMonotonicClock() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {

OutputResult WriteAll(int descriptor, const char* bytes, std::size_t count) {
    // A reader of a pipe that has gone away must not end the process by
    // SIGPIPE: the write reports EPIPE instead. Ignored once, before the
    // first write.
    static const bool pipeSignalIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeSignalIgnored;
    while (count) {
        ssize_t n = write(descriptor, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return n < 0 && errno == EPIPE ? OutputResult::kReaderGone : OutputResult::kFailed;
        bytes += n;
        count -= std::size_t(n);
    }
    return OutputResult::kWritten;
}

} // namespace

OutputResult WriteStandardOutput(const char* bytes, std::size_t count) {
    return WriteAll(1, bytes, count);
}

OutputResult WriteStandardError(const char* bytes, std::size_t count) {
    return WriteAll(2, bytes, count);
}

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t room) {
    for (;;) {
        ssize_t n = read(0, buffer, room);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

bool StandardInputWouldWait() {
    pollfd input{0, POLLIN, 0};
    int ready = poll(&input, 1, 0);
    // A failed poll says nothing: taken as a wait, which only writes out
    // sooner.
    return ready <= 0;
}

bool StandardInputFileSize(std::int64_t& size) {
    struct stat st {};
    if (fstat(0, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = std::int64_t(st.st_size);
    return true;
}

std::ptrdiff_t ReadStandardInputAt(std::int64_t offset, char* buffer, std::size_t room) {
    // A pipe would refuse (ESPIPE), but a device such as /dev/null reads:
    // only a regular file is read, as on Windows.
    struct stat st {};
    if (offset < 0 || fstat(0, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // A regular file's read stops short only at its end or for a signal:
    // read on until the room is full or the end has come.
    std::size_t got = 0;
    while (got < room) {
        const ssize_t n = pread(0, buffer + got, room - got, off_t(offset) + off_t(got));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        got += std::size_t(n);
    }
    return std::ptrdiff_t(got);
}

unsigned ConsoleOutputCodePage() {
    // The console's code page is the locale's character set. The environment
    // does not change while the program runs (nothing in it sets a variable),
    // so it is read on the first write only.
    static const unsigned codePage = [] {
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* v = std::getenv(name);
            if (v && *v) return CodePageOfLocale(v);
        }
        return kUtf8CodePage;
    }();
    return codePage;
}

int WideToCodePage(unsigned codePage, const char16_t* text, int length, char* out, int room) {
    if (codePage == 0 || codePage == kUtf8CodePage) return EncodeUtf8(text, length, out, room);
    int charset = text::CharsetOfCodePage(codePage);
    if (!charset || length > room) return 0;
    for (int i = 0; i < length; ++i) {
        int b = text::ByteOfUnit(charset, text[i]);
        out[i] = char(b < 0 ? '?' : b); // '?': the system's replacement for a missing character
    }
    return length;
}

std::string ExecutableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string path(buf, std::size_t(n));
    return path.substr(0, path.rfind('/') + 1);
}

namespace {

// Adds the folder's entry `name` to `found` when it ends in the suffix (in
// any letter case) and is a regular file.
void AddIfMatching(const std::string& folder, const char* name, const char* suffix,
                   std::vector<std::string>& found) {
    const std::size_t n = std::strlen(name), sn = std::strlen(suffix);
    if (n < sn || strcasecmp(name + n - sn, suffix) != 0) return;
    std::string path = folder + name;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(std::move(path));
}

} // namespace

std::vector<std::string> FindFilesWithSuffix(const std::string& folder, const char* suffix) {
    std::vector<std::string> found;
#ifdef __linux__
    // The entries are read into a buffer on the stack: opendir's own buffer
    // is 32 KiB of heap, which every start would take for a folder of a few
    // names and then touch a page beyond it.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return found;
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            AddIfMatching(folder, entry->d_name, suffix, found);
            at += entry->d_reclen;
        }
    }
    close(fd);
#else
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* e = readdir(dir))
        AddIfMatching(folder, e->d_name, suffix, found);
    closedir(dir);
#endif
    return found;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    // Read straight into the text, sized by the file; a file that grows
    // meanwhile is read on to its end.
    std::size_t size = 0;
    out.reserve(std::size_t(st.st_size) + 1);
    PopulatePages(out.data(), out.capacity());
    out.resize(std::size_t(st.st_size) + 1);
    for (;;) {
        if (size == out.size()) out.resize(out.size() * 2);
        ssize_t n = read(fd, out.data() + size, out.size() - size);
        if (n == 0) break;
        if (n < 0) {
            close(fd);
            out.clear();
            return false;
        }
        size += std::size_t(n);
    }
    close(fd);
    out.resize(size);
    return true;
}

std::string ZoneInfoFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// Asked once, by a run: kept away from the code every stamp runs.
[[gnu::cold]] std::string LocalZoneFile() {
    const char* tz = std::getenv("TZ");
    if (!tz) return "/etc/localtime";
    if (*tz == ':') ++tz;
    if (!*tz) return {};
    if (*tz == '/') return tz;
    return ZoneInfoFolder() + '/' + tz;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes);
    return close(fd) == 0 && written;
}

bool ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    // A file larger than the process may write fails with EFBIG, like a full
    // disk, instead of ending the process with SIGXFSZ before it can clean up.
    static const bool sizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)sizeSignalIgnored;
    const std::string stem = path + "." + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = stem + std::to_string(attempt) + ".tmp";
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue; // left by an earlier run of the same number
            return false;
        }
        bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
        written = close(fd) == 0 && written;
        if (written && rename(temporary.c_str(), path.c_str()) == 0) return true;
        unlink(temporary.c_str());
        return false;
    }
    return false;
}

} // namespace brezzet::platform
