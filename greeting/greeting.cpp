// The greeting program: two fixed lines, each ended by CR LF on every
// platform, whatever the arguments.
#include <csignal>
#include <cstdio>

int main(int, char**) {
#ifdef SIGPIPE
    // Output that cannot be written is lost quietly and the exit code stays
    // 0, also when the reader of a pipe has gone away.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Windows' text-mode standard output turns "\n" into CR LF by itself;
    // elsewhere the CR is written here so the bytes are the same everywhere.
#ifdef _WIN32
    std::puts("Hello.\nThis was compiled through norquellix!");
#else
    std::puts("Hello.\r\nThis was compiled through norquellix!\r");
#endif
    return 0;
}
