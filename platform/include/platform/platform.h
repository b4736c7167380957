// The operating-system boundary. Everything the programs ask of the system
// (clocks and time zone, the zone database's folder, environment, standard
// input and output, reads of standard input at an offset when it is a file,
// console code page, code-page conversion, locale texts, the executable's
// folder, directory search and whole-file reads and writes) goes through
// these functions. posix.cpp and win32.cpp implement them; nothing
// else in the tree includes a system header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brezzet::platform {

// A moment on the system clock: whole seconds since 1970-01-01T00:00:00Z
// (rounded down, so a moment before 1970 has negative seconds) and the
// nanoseconds into that second (0 to 999999999).
struct SystemInstant {
    std::int64_t seconds = 0;
    int nanosecond = 0;
};

// A fresh reading of the system clock on every call (clock_gettime with
// CLOCK_REALTIME; GetSystemTimePreciseAsFileTime).
SystemInstant ReadSystemClock();

// The last modification time of a file or folder, links followed (stat's
// st_mtim; GetFileTime on a handle opened with FILE_FLAG_BACKUP_SEMANTICS,
// in 100-nanosecond units). False when it cannot be read.
bool FileModificationTime(const std::string& path, SystemInstant& out);

// The wall clock of the local time zone at a moment.
struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    int utcOffset = 0;    // seconds east of UTC: local time minus UTC
    std::string zoneName; // "CET" (tm_zone); on Windows the zone's standard or daylight name
};

// The local time at a moment by the system's zone rules, daylight saving time
// included (localtime_r; GetTimeZoneInformationForYear and
// SystemTimeToTzSpecificLocalTime). Windows has no zone rules before 1601: an
// earlier moment is converted as the same moment a multiple of 400 years later
// (the calendar repeats every 400 years), with those years taken off again.
// False when the system cannot convert the moment.
bool LocalTimeAt(std::int64_t seconds, LocalTime& out);

// The process environment in 16-bit form: "NAME=value" entries, each ended by
// a zero unit, the run ended by an empty entry (GetEnvironmentStringsW).
std::u16string ReadEnvironmentBlock();

// A reading of the monotonic clock in nanoseconds from a fixed point of the
// system's choosing: only differences of readings mean anything; it never
// goes back when the wall clock is set (clock_gettime with CLOCK_MONOTONIC;
// QueryPerformanceCounter).
std::int64_t ReadMonotonicClock();

// How a write to standard output went: written whole, failed, or failed
// because the reader has gone (EPIPE; ERROR_NO_DATA, ERROR_BROKEN_PIPE or
// ERROR_PIPE_NOT_CONNECTED).
enum class OutputResult { kWritten, kFailed, kReaderGone };

// Writes all the bytes to standard output (GetStdHandle + WriteFile; write,
// repeated for a partial write). A reader that has gone away does not end the
// process by a signal (SIGPIPE is ignored): the write reports it.
OutputResult WriteStandardOutput(const char* bytes, std::size_t count);

// The same for standard error (STD_ERROR_HANDLE; file descriptor 2).
OutputResult WriteStandardError(const char* bytes, std::size_t count);

// The platform's line end: CR LF on Windows, LF elsewhere.
#if defined(_WIN32)
inline constexpr char kLineEnd[] = "\r\n";
#else
inline constexpr char kLineEnd[] = "\n";
#endif

// Reads up to room bytes of standard input into the buffer: the count read
// (at least 1), 0 at the end of the input, -1 when the read fails. Waits when
// nothing has arrived yet. A pipe whose writer has gone is the end
// (ERROR_BROKEN_PIPE); a Windows console's input is what the console hands
// over, and a Ctrl+Z (byte 26) in it ends the input there.
std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t room);

// True when a read of standard input may wait for the input to arrive: a
// pipe or terminal with nothing in it (poll with no timeout; PeekNamedPipe),
// a Windows console always. False when a read returns at once: bytes wait in
// it, its end has come, or it is a file.
bool StandardInputWouldWait();

// Standard input as a file that can be read at any offset: true when it is a
// regular file (fstat's S_ISREG; GetFileType's FILE_TYPE_DISK), with its size
// in bytes (st_size; GetFileSizeEx). False for a pipe, a terminal, a console
// or a device, and when the size cannot be read. Asked anew on every call.
bool StandardInputFileSize(std::int64_t& size);

// Reads up to room bytes of standard input, a regular file, from the offset
// (pread; ReadFile with an OVERLAPPED offset): the count read, which is less
// than room only where the file ends (0 at or beyond its end), or -1 when the
// read fails, the offset is negative or the input is no such file. Whether
// the position of ReadStandardInput moves is the system's (pread leaves it,
// ReadFile moves it), so a reader keeps to one of the two.
std::ptrdiff_t ReadStandardInputAt(std::int64_t offset, char* buffer, std::size_t room);

// The console's output code page (GetConsoleOutputCP, asked anew on every
// call; on POSIX the character set that LC_ALL, LC_CTYPE or LANG names, read
// once). 65001 is UTF-8; 0 stands for the system's ANSI code page (no console).
unsigned ConsoleOutputCodePage();

// Converts 16-bit text into the code page without a default character
// (WideCharToMultiByte with flags 0). Returns the number of bytes written to
// out, or 0 when the code page cannot be converted or out is too small.
int WideToCodePage(unsigned codePage, const char16_t* text, int length, char* out, int room);

// The folder that holds the running executable, with a trailing separator.
std::string ExecutableFolder();

// Full paths of the regular files in the folder whose names end in the given
// suffix (such as ".tr"), in the order the directory search returns them.
std::vector<std::string> FindFilesWithSuffix(const std::string& folder, const char* suffix);

// Reads a whole regular file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);

// The folder of the system's time zone database (TZif files named like
// "Europe/Berlin" under it): the environment variable TZDIR when it is set
// and not empty, else /usr/share/zoneinfo. Empty on Windows, which keeps no
// such database.
std::string ZoneInfoFolder();

// The TZif file whose rules the C library's local time follows: with TZ
// unset /etc/localtime; with TZ set (a leading ':' dropped) the file it names,
// an absolute path as it is, any other name under ZoneInfoFolder. Empty where
// the C library reads no such file: TZ empty or only ':', and on Windows,
// whose local zone is the system's own. Whether the file is there (TZ may be
// a rule such as "EST5EDT" instead) is for the reader to find out.
std::string LocalZoneFile();

// Creates or replaces a file with the bytes; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Replaces a file with the bytes so that no reader ever sees it half written:
// the bytes go to a new file beside it, named after it with a process number
// and ".tmp" added ("all.tr.1234-0.tmp": neither the name nor its Windows
// short form ends in the target's suffix, so a search for that suffix never
// finds it), which is flushed to the disk and then renamed over the target
// (MoveFileExW with MOVEFILE_REPLACE_EXISTING). On any failure the temporary
// file is removed and the target stays as it was; false then.
bool ReplaceWholeFile(const std::string& path, const std::string& bytes);

// A locale text of the operating system for a Windows locale identifier and
// a LOCALE_* item number, in 16-bit form; empty when there is none
// (GetLocaleInfoW, falling back to GetLocaleInfoA).
std::u16string LocaleText(unsigned lcid, unsigned item);

} // namespace brezzet::platform
