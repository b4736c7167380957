// Windows side of the platform layer: kernel32 behind every function of
// platform.h. Paths are UTF-8 inside the program and UTF-16 at the file APIs.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/utf.h"

namespace brezzet::platform {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t expected");

const wchar_t* Wide(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

bool StartsWith(const std::u16string& text, std::u16string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsSlash(char16_t c) {
    return c == u'\\' || c == u'/';
}

// A full path in itself: "C:\..." or a network or device path ("\\...");
// anything else ("name", "C:name", "\name") counts from the current folder.
bool IsFullPath(const std::u16string& path) {
    if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) return true;
    return path.size() >= 3 && path[1] == u':' && IsSlash(path[2]);
}

// True when the path, made full, stays below MAX_PATH characters, the limit
// of the file APIs on a system without long paths enabled.
bool FitsMaxPath(const std::u16string& path) {
    if (path.size() >= MAX_PATH) return false;
    if (IsFullPath(path)) return true;
    // The current folder's length with its terminating zero, which stands
    // for the separator between the two ("\name" and "C:name" are measured
    // the same way, near enough).
    return GetCurrentDirectoryW(0, nullptr) + path.size() < MAX_PATH;
}

// The extended form of a long path: "\\?\" before the full path, or
// "\\?\UNC\" in place of the "\\" of a network path. The system takes it up
// to 32767 characters long whether or not long paths are enabled, and uses
// it as it stands: GetFullPathNameW first does what it would otherwise do,
// making a relative path full, turning "/" into "\" and resolving "." and
// "..". A path already in a device form stays as it is; so does one the
// system cannot make full, whose failure the file API then reports.
std::u16string ExtendedPath(const std::u16string& path) {
    if (StartsWith(path, u"\\\\?\\")) return path;
    DWORD room = GetFullPathNameW(Wide(path), 0, nullptr, nullptr);
    if (room == 0) return path;
    std::u16string full(room, u'\0');
    DWORD length =
        GetFullPathNameW(Wide(path), room, reinterpret_cast<wchar_t*>(full.data()), nullptr);
    if (length == 0 || length >= room) return path;
    full.resize(length);
    if (StartsWith(full, u"\\\\?\\") || StartsWith(full, u"\\\\.\\")) return full;
    if (StartsWith(full, u"\\\\")) return u"\\\\?\\UNC\\" + full.substr(2);
    return u"\\\\?\\" + full;
}

// A path for the file APIs: as it stands when it fits below MAX_PATH, which
// every system takes, else in its extended form, so that paths beyond 260
// characters work also where long paths are not enabled.
std::u16string WidePath(const std::string& utf8) {
    std::u16string path = text::Utf8ToWide(utf8);
    return FitsMaxPath(path) ? path : ExtendedPath(path);
}

std::string Utf8Path(const wchar_t* wide, std::size_t length) {
    return text::WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide), length));
}

// Closes a file or search handle when the scope ends.
class HandleGuard {
  public:
    explicit HandleGuard(HANDLE h, BOOL (*close)(HANDLE)) : handle_(h), close_(close) {}
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;
    ~HandleGuard() { Release(); }
    bool Release() {
        HANDLE h = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return h == INVALID_HANDLE_VALUE || close_(h);
    }

  private:
    HANDLE handle_;
    BOOL (*close_)(HANDLE);
};

// The largest piece handed to one ReadFile or WriteFile call.
constexpr std::size_t kMaxPiece = 1u << 30;

// At most this many characters are asked for in one locale read.
constexpr int kLocaleRoom = 1000;

// FILETIME counts 100-nanosecond ticks from 1601-01-01T00:00:00Z.
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kUnixEpochTicks = 11644473600 * kTicksPerSecond; // 1970-01-01
constexpr std::int64_t kSecondsPer400Years = 146097 * std::int64_t(86400);
// 1601-01-03T00:00:00Z: from here on every zone's local time is in 1601 or later.
constexpr std::int64_t kFirstShownSecond = -kUnixEpochTicks / kTicksPerSecond + 2 * 86400;
// The last second whose ticks an int64 holds; FileTimeToSystemTime refuses
// moments after 30827 itself.
constexpr std::int64_t kLastSeconds = (INT64_MAX - kUnixEpochTicks) / kTicksPerSecond;

std::int64_t FileTimeTicks(const FILETIME& t) {
    return std::int64_t((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

// A moment before 1970 has negative seconds: whole seconds round down.
SystemInstant InstantOf(const FILETIME& t) {
    std::int64_t ticks = FileTimeTicks(t) - kUnixEpochTicks;
    std::int64_t seconds = ticks / kTicksPerSecond, rest = ticks % kTicksPerSecond;
    if (rest < 0) {
        rest += kTicksPerSecond;
        --seconds;
    }
    return SystemInstant{seconds, int(rest) * 100};
}

FILETIME FileTimeOf(std::int64_t ticks) {
    FILETIME t{};
    t.dwLowDateTime = DWORD(std::uint64_t(ticks));
    t.dwHighDateTime = DWORD(std::uint64_t(ticks) >> 32);
    return t;
}

} // namespace

SystemInstant ReadSystemClock() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    return InstantOf(now);
}

bool FileModificationTime(const std::string& path, SystemInstant& out) {
    // Opened for its attributes only, shared with every other user of the
    // file; backup semantics open a folder too, and a link is followed.
    HANDLE file = CreateFileW(Wide(WidePath(path)), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    HandleGuard guard(file, CloseHandle);
    FILETIME written{};
    if (!GetFileTime(file, nullptr, nullptr, &written)) return false;
    out = InstantOf(written);
    return true;
}

bool LocalTimeAt(std::int64_t seconds, LocalTime& out) {
    // FILETIME counts from 1601: an earlier moment is moved forward by whole
    // 400-year cycles, which keep month, day and weekday. So are the first
    // days of 1601, whose local time west of UTC would fall before it.
    int shiftedYears = 0;
    while (seconds < kFirstShownSecond) {
        seconds += kSecondsPer400Years;
        shiftedYears += 400;
    }
    if (seconds > kLastSeconds) return false;
    FILETIME moment = FileTimeOf(seconds * kTicksPerSecond + kUnixEpochTicks);
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&moment, &utc)) return false;
    // The rules of the moment's year: a zone's offset or its daylight saving
    // dates may change from year to year.
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    TIME_ZONE_INFORMATION rules{};
    if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID ||
        !GetTimeZoneInformationForYear(utc.wYear, &zone, &rules))
        GetTimeZoneInformation(&rules);
    FILETIME localMoment{};
    if (!SystemTimeToTzSpecificLocalTime(&rules, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localMoment))
        return false;
    out.year = local.wYear - shiftedYears;
    out.month = local.wMonth;
    out.day = local.wDay;
    out.hour = local.wHour;
    out.minute = local.wMinute;
    out.second = local.wSecond;
    out.utcOffset = int((FileTimeTicks(localMoment) - FileTimeTicks(moment)) / kTicksPerSecond);
    bool daylight = rules.DaylightDate.wMonth != 0 && rules.DaylightBias != rules.StandardBias &&
                    out.utcOffset == -(rules.Bias + rules.DaylightBias) * 60;
    const WCHAR* name = daylight ? rules.DaylightName : rules.StandardName;
    out.zoneName = text::WideToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(name), std::wcslen(name)));
    return true;
}

std::u16string ReadEnvironmentBlock() {
    std::u16string block;
    wchar_t* start = GetEnvironmentStringsW();
    if (!start) return std::u16string(1, u'\0');
    // Entries end at their zero unit; the block ends at an empty entry.
    const wchar_t* p = start;
    while (*p)
        p += std::wcslen(p) + 1;
    block.assign(reinterpret_cast<const char16_t*>(start), std::size_t(p - start) + 1);
    FreeEnvironmentStringsW(start);
    return block;
}

std::int64_t ReadMonotonicClock() {
    static const std::int64_t frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return f.QuadPart > 0 ? f.QuadPart : 1;
    }();
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    // Whole seconds and the rest apart, so that the product cannot overflow.
    const std::int64_t c = count.QuadPart;
    return c / frequency * 1000000000 + c % frequency * 1000000000 / frequency;
}

namespace {

OutputResult WriteHandle(HANDLE output, const char* bytes, std::size_t count) {
    while (count) {
        DWORD piece = DWORD(count < kMaxPiece ? count : kMaxPiece);
        DWORD written = 0;
        if (!WriteFile(output, bytes, piece, &written, nullptr)) {
            // The pipe being closed, closed, or without a process at its
            // other end (Wine's word for a POSIX pipe's EPIPE).
            const DWORD error = GetLastError();
            return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ||
                           error == ERROR_PIPE_NOT_CONNECTED
                       ? OutputResult::kReaderGone
                       : OutputResult::kFailed;
        }
        if (written == 0) return OutputResult::kFailed;
        bytes += written;
        count -= written;
    }
    return OutputResult::kWritten;
}

} // namespace

OutputResult WriteStandardOutput(const char* bytes, std::size_t count) {
    static const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    return WriteHandle(output, bytes, count);
}

OutputResult WriteStandardError(const char* bytes, std::size_t count) {
    return WriteHandle(GetStdHandle(STD_ERROR_HANDLE), bytes, count);
}

namespace {

// Standard input and what kind of handle it is, asked once.
struct StandardInput {
    HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    DWORD type = GetFileType(handle);
    bool console = [this] {
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) != 0;
    }();
    bool ended = false; // a Ctrl+Z came from the console
};

StandardInput& Input() {
    static StandardInput input;
    return input;
}

} // namespace

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t room) {
    StandardInput& in = Input();
    if (in.ended) return 0;
    DWORD piece = DWORD(room < kMaxPiece ? room : kMaxPiece);
    DWORD got = 0;
    for (;;) {
        if (!ReadFile(in.handle, buffer, piece, &got, nullptr))
            return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
        if (got || in.type != FILE_TYPE_PIPE) break;
        // A pipe hands over a writer's empty write as an empty read: the
        // input goes on while the pipe can still be asked (its writer is
        // there).
        DWORD available = 0;
        if (!PeekNamedPipe(in.handle, nullptr, 0, nullptr, &available, nullptr)) return 0;
    }
    if (in.console) {
        // Typed input ends with Ctrl+Z: what came before it in this read
        // still counts.
        if (const void* z = std::memchr(buffer, 26, got)) {
            in.ended = true;
            got = DWORD(static_cast<const char*>(z) - buffer);
        }
    }
    return std::ptrdiff_t(got);
}

bool StandardInputWouldWait() {
    StandardInput& in = Input();
    if (in.type == FILE_TYPE_DISK || in.ended) return false;
    if (in.type != FILE_TYPE_PIPE) return true; // a console waits for typing
    DWORD available = 0;
    // A pipe whose writer has gone ends at once; one that cannot be asked
    // (Wine's view of a POSIX pipe) may wait.
    if (!PeekNamedPipe(in.handle, nullptr, 0, nullptr, &available, nullptr))
        return GetLastError() != ERROR_BROKEN_PIPE;
    return available == 0;
}

// Standard input's handle is asked for on every call here: the positioned
// reads follow the handle as it stands (SetStdHandle may have replaced it).
bool StandardInputFileSize(std::int64_t& size) {
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    LARGE_INTEGER bytes{};
    if (handle == INVALID_HANDLE_VALUE || !handle || GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileSizeEx(handle, &bytes))
        return false;
    size = std::int64_t(bytes.QuadPart);
    return true;
}

std::ptrdiff_t ReadStandardInputAt(std::int64_t offset, char* buffer, std::size_t room) {
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (offset < 0 || handle == INVALID_HANDLE_VALUE || !handle ||
        GetFileType(handle) != FILE_TYPE_DISK)
        return -1;
    std::size_t got = 0;
    while (got < room) {
        const std::uint64_t at = std::uint64_t(offset) + got;
        OVERLAPPED where{};
        where.Offset = DWORD(at);
        where.OffsetHigh = DWORD(at >> 32);
        const std::size_t rest = room - got;
        DWORD read = 0;
        // A read that starts at or beyond the end fails with ERROR_HANDLE_EOF.
        if (!ReadFile(handle, buffer + got, DWORD(rest < kMaxPiece ? rest : kMaxPiece), &read,
                      &where))
            return GetLastError() == ERROR_HANDLE_EOF ? std::ptrdiff_t(got) : -1;
        if (read == 0) break;
        got += read;
    }
    return std::ptrdiff_t(got);
}

unsigned ConsoleOutputCodePage() {
    return GetConsoleOutputCP();
}

int WideToCodePage(unsigned codePage, const char16_t* text, int length, char* out, int room) {
    return WideCharToMultiByte(codePage, 0, reinterpret_cast<const wchar_t*>(text), length, out,
                               room, nullptr, nullptr);
}

std::string ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return ".\\";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2); // the name was cut: try a larger buffer
    }
    std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? ".\\" : Utf8Path(path.data(), slash + 1);
}

std::vector<std::string> FindFilesWithSuffix(const std::string& folder, const char* suffix) {
    std::vector<std::string> found;
    std::u16string pattern = WidePath(folder + "*" + suffix);
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(Wide(pattern), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    HandleGuard guard(search, FindClose);
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        found.push_back(folder + Utf8Path(entry.cFileName, std::wcslen(entry.cFileName)));
    } while (FindNextFileW(search, &entry));
    return found;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    HANDLE file = CreateFileW(Wide(WidePath(path)), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    HandleGuard guard(file, CloseHandle);
    if (GetFileType(file) != FILE_TYPE_DISK) return false;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0) out.reserve(std::size_t(size.QuadPart));
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buf, sizeof buf, &n, nullptr)) {
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, n);
    }
    return true;
}

std::string ZoneInfoFolder() {
    // Windows keeps its zones in the registry, in a form of its own: the
    // callers use their built-in copy of the database instead.
    return {};
}

std::string LocalZoneFile() {
    // The local zone is the system's own (GetTimeZoneInformationForYear).
    return {};
}

namespace {

// Writes all the bytes to the file; false when a write fails.
bool WriteAll(HANDLE file, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left) {
        DWORD piece = DWORD(left < kMaxPiece ? left : kMaxPiece);
        DWORD written = 0;
        if (!WriteFile(file, p, piece, &written, nullptr) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

} // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(Wide(WidePath(path)), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    HandleGuard guard(file, CloseHandle);
    bool written = WriteAll(file, bytes);
    return guard.Release() && written;
}

bool ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    const std::string stem = path + "." + std::to_string(GetCurrentProcessId()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::u16string temporary = WidePath(stem + std::to_string(attempt) + ".tmp");
        HANDLE file = CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
            return false;
        }
        HandleGuard guard(file, CloseHandle);
        bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
        written = guard.Release() && written;
        if (written && MoveFileExW(Wide(temporary), Wide(WidePath(path)),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        DeleteFileW(Wide(temporary));
        return false;
    }
    return false;
}

std::u16string LocaleText(unsigned lcid, unsigned item) {
    wchar_t wide[kLocaleRoom];
    int n = GetLocaleInfoW(lcid, item, wide, kLocaleRoom);
    if (n > 0) return std::u16string(reinterpret_cast<const char16_t*>(wide), std::size_t(n - 1));
    // The 8-bit form, asked for in the ANSI code page and widened from it.
    char narrow[kLocaleRoom];
    n = GetLocaleInfoA(lcid, item | LOCALE_USE_CP_ACP, narrow, kLocaleRoom);
    if (n <= 1) return std::u16string();
    int units = MultiByteToWideChar(CP_ACP, 0, narrow, n - 1, wide, kLocaleRoom);
    return std::u16string(reinterpret_cast<const char16_t*>(wide),
                          std::size_t(units > 0 ? units : 0));
}

} // namespace brezzet::platform
