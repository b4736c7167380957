// A fuzz target's deterministic run, in place of the fuzzer's own main: it
// replays every input of the corpus folders, then runs a fixed number of
// mutations of them drawn from a fixed seed. Nothing depends on the clock,
// on addresses or on coverage feedback, so every machine runs the same
// inputs, and a failure is reproduced by running the same command again.
//
// Usage: check_<target> RUNS SEED ARTIFACT FOLDER...
// It prints "N inputs replayed, M mutations" and exits 0. A finding ends it
// as the sanitizers or the target end it; the input that was running is
// written to the file ARTIFACT first and named on standard error.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that set something up once.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));

namespace {

constexpr std::size_t kMaxLength = 4096;

struct Input {
    std::string path;
    std::string bytes;
};

// splitmix64: small, fast and the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number below n (n > 0).
    std::size_t Below(std::size_t n) { return std::size_t(Next() % n); }

  private:
    std::uint64_t state_;
};

// The corpus in a fixed order: every file below the folders, by path.
std::vector<Input> ReadCorpus(int count, char** folders) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folders[i]))
            if (entry.is_regular_file()) paths.push_back(entry.path().generic_string());
    std::sort(paths.begin(), paths.end());
    std::vector<Input> corpus;
    for (const std::string& path : paths) {
        std::ifstream file(path, std::ios::binary);
        corpus.push_back({path, std::string(std::istreambuf_iterator<char>(file), {})});
    }
    return corpus;
}

// Bytes that parsers of this project's inputs care about.
constexpr char kInteresting[] = {'\0', '\n', '\r', ' ', '%', ':', '.', ',',    '-',    '+',
                                 '0',  '1',  '9',  'Z', 'T', '@', '/', '\x7F', '\x80', '\xFF'};

// One change of the bytes, of a kind chosen at random; other is another
// corpus input, for the splices.
void Mutate(std::string& bytes, const std::string& other, Random& random) {
    std::size_t size = bytes.size();
    switch (random.Below(8)) {
    case 0: // flip a bit
        if (size) bytes[random.Below(size)] ^= char(1u << random.Below(8));
        break;
    case 1: // any byte
        if (size) bytes[random.Below(size)] = char(random.Below(256));
        break;
    case 2: // a byte that parsers look at
        if (size) bytes[random.Below(size)] = kInteresting[random.Below(sizeof kInteresting)];
        break;
    case 3: // insert bytes
        bytes.insert(random.Below(size + 1), random.Below(4) + 1,
                     kInteresting[random.Below(sizeof kInteresting)]);
        break;
    case 4: // erase a run
        if (size) {
            std::size_t at = random.Below(size);
            bytes.erase(at, random.Below(std::min<std::size_t>(size - at, 16)) + 1);
        }
        break;
    case 5: // repeat a run
        if (size) {
            std::size_t at = random.Below(size);
            std::size_t n = random.Below(std::min<std::size_t>(size - at, 32)) + 1;
            bytes.insert(random.Below(size + 1), bytes.substr(at, n));
        }
        break;
    case 6: // a run of another input, put in
        if (!other.empty()) {
            std::size_t at = random.Below(other.size());
            std::size_t n = random.Below(std::min<std::size_t>(other.size() - at, 64)) + 1;
            bytes.insert(random.Below(size + 1), other.substr(at, n));
        }
        break;
    default: // this input's head, another's tail
        if (!other.empty())
            bytes =
                bytes.substr(0, random.Below(size + 1)) + other.substr(random.Below(other.size()));
        break;
    }
    if (bytes.size() > kMaxLength) bytes.resize(kMaxLength);
}

// What is running, for the report of a finding: set before each run, read
// only by the handlers below.
struct Running {
    const char* artifact = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    char what[600] = {};
};
Running running;

void Say(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

// Writes the running input to the artifact file; only calls that a signal
// handler may make.
void ReportFinding() {
    Say("\nfinding in ");
    Say(running.what);
    int fd = open(running.artifact, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (write(fd, running.data, running.size) < 0) Say(" (the input could not be written)");
        close(fd);
        Say("\ninput written to ");
        Say(running.artifact);
    }
    Say("\n");
}

// A failed check of a target (a trap), an abort, or a fault the sanitizers
// do not catch: report, then end as the signal would have.
void OnSignal(int signal) {
    ReportFinding();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void Run(const std::string& bytes) {
    // A copy of its own, of the exact size, so that a read past the end is
    // seen by AddressSanitizer.
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    running.data = data.data();
    running.size = data.size();
    LLVMFuzzerTestOneInput(data.data(), data.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS SEED ARTIFACT FOLDER...\n", argv[0]);
        return 2;
    }
    const unsigned long long runs = std::strtoull(argv[1], nullptr, 10);
    const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
    running.artifact = argv[3];
    const std::vector<Input> corpus = ReadCorpus(argc - 4, argv + 4);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    __sanitizer_set_death_callback(ReportFinding);
    for (int s : {SIGILL, SIGABRT, SIGFPE, SIGBUS})
        signal(s, OnSignal);

    for (const Input& input : corpus) {
        std::snprintf(running.what, sizeof running.what, "the corpus input %s", input.path.c_str());
        Run(input.bytes);
    }
    Random random(seed);
    for (unsigned long long k = 1; k <= runs; ++k) {
        const Input* base = nullptr;
        std::string bytes;
        if (!corpus.empty()) {
            base = &corpus[random.Below(corpus.size())];
            bytes = base->bytes;
        }
        std::size_t changes = random.Below(4) + 1;
        for (std::size_t c = 0; c < changes; ++c)
            Mutate(bytes,
                   corpus.empty() ? std::string() : corpus[random.Below(corpus.size())].bytes,
                   random);
        std::snprintf(running.what, sizeof running.what, "mutation %llu of seed %llu, from %s", k,
                      seed, base ? base->path.c_str() : "an empty input");
        Run(bytes);
    }
    std::printf("%zu inputs replayed, %llu mutations\n", corpus.size(), runs);
    return 0;
}
