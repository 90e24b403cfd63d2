// The driver every fuzz target links with, standing in for libFuzzer (GCC has none): it runs the seed corpus,
// then mutants of it, for a number of inputs or of seconds. Equal seeds give the same inputs in the same order.
//
//   <target> [--inputs N] [--seconds S] [--seed N] [--max-length N] [--crash-dir DIR] [CORPUS_DIR_OR_FILE...]
//
// Without --inputs or --seconds it runs for 10 seconds. A crash, a sanitizer report or a failed FUZZ_CHECK writes
// the input to DIR/crash-<target>-<n> (default: the working folder); give that file alone to run it again.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Settings {
    std::uint64_t inputs = 0;  // 0: bounded by time
    double seconds = 0;
    std::uint64_t seed = 1;
    std::size_t max_length = 4096;
    std::string crash_dir = ".";
    std::vector<std::string> corpus;
};

// The input being run, for the crash file. Written before each run; read only while dying.
const std::uint8_t* current_data = nullptr;
std::size_t current_size = 0;
char crash_path[4096] = {};

void write_crash_file() {
    static bool written = false;
    if (written || crash_path[0] == '\0') return;
    written = true;
    const int fd = ::open(crash_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < current_size) {
        const ssize_t n = ::write(fd, current_data + done, current_size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char note[] = "fuzz: the input is in ";
    (void)!::write(STDERR_FILENO, note, sizeof note - 1);
    (void)!::write(STDERR_FILENO, crash_path, std::strlen(crash_path));
    (void)!::write(STDERR_FILENO, "\n", 1);
}

void on_fatal_signal(int signal) {
    write_crash_file();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool read_number(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && *text != '\0' && *text != '-';
}

bool parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        std::uint64_t n = 0;
        if (arg == "--inputs" && has_value && read_number(argv[i + 1], n)) {
            s.inputs = n;
            ++i;
        } else if (arg == "--seconds" && has_value && read_number(argv[i + 1], n)) {
            s.seconds = static_cast<double>(n);
            ++i;
        } else if (arg == "--seed" && has_value && read_number(argv[i + 1], n)) {
            s.seed = n;
            ++i;
        } else if (arg == "--max-length" && has_value && read_number(argv[i + 1], n) && n > 0) {
            s.max_length = n;
            ++i;
        } else if (arg == "--crash-dir" && has_value) {
            s.crash_dir = argv[++i];
        } else if (!arg.starts_with("--")) {
            s.corpus.emplace_back(arg);
        } else {
            std::fprintf(stderr, "fuzz: unknown or incomplete option %s\n", argv[i]);
            return false;
        }
    }
    if (s.inputs == 0 && s.seconds == 0) s.seconds = 10;
    return true;
}

// Every file of the corpus folders (sorted, so the order is the same everywhere) and the files named directly.
std::vector<Bytes> load_corpus(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::vector<std::filesystem::path> in_dir;
            for (const auto& entry : std::filesystem::directory_iterator(path, ec))
                if (entry.is_regular_file()) in_dir.push_back(entry.path());
            std::sort(in_dir.begin(), in_dir.end());
            files.insert(files.end(), in_dir.begin(), in_dir.end());
        } else {
            files.emplace_back(path);
        }
    }
    std::vector<Bytes> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", file.string().c_str());
            continue;
        }
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

// Byte sequences that break parsers and text rules more often than random bytes do.
const std::string_view TOKENS[] = {
    // blanks
    std::string_view("\0", 1), "\n", "\r\n", "\t", " ", "\xC2\xA0", "\xE3\x80\x80",
    // malformed UTF-8
    "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xC3", "\xE6\x96",
    // bidi override, zero-width space and joiner, byte-order mark, next line
    "\xE2\x80\xAE", "\xE2\x80\x8B", "\xE2\x80\x8D", "\xEF\xBB\xBF", "\xC2\x85",
    // emoji, the emoji selector, a star the fonts draw, the largest gift-code character U+B63F and U+B640
    "\xF0\x9F\x98\x80", "\xEF\xB8\x8F", "\xE2\x98\x85", "\xEB\x98\xBF", "\xEB\x99\x80",
    // gift-code pairs and save-value marks
    "[", "]", "][", "{", "}", "\"", ":", ",", "\\u0000", "\\ud800", "$type", "$ref", "$id", "$list", "$map", "$real",
    "$vec2", "$bytes", "items", "null", "true",
    // numbers at the edges
    "0", "-1", "1e309", "NaN", "18446744073709551616", "999999999999", "1000000000000", "9223372036854775807"};

class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t max_length) : random_(seed), max_length_(max_length) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    void mutate(Bytes& data, const std::vector<Bytes>& corpus) {
        const int rounds = 1 + static_cast<int>(below(4));
        for (int r = 0; r < rounds; ++r) mutate_once(data, corpus);
        if (data.size() > max_length_) data.resize(max_length_);
    }

private:
    void insert(Bytes& data, std::string_view bytes) {
        data.insert(data.begin() + static_cast<std::ptrdiff_t>(below(data.size() + 1)), bytes.begin(), bytes.end());
    }

    void mutate_once(Bytes& data, const std::vector<Bytes>& corpus) {
        switch (below(data.empty() ? 3 : 9)) {
            case 0: {  // a token
                const std::string_view token = TOKENS[below(std::size(TOKENS))];
                insert(data, token);
                break;
            }
            case 1: {  // random bytes
                std::string bytes(1 + below(8), '\0');
                for (char& c : bytes) c = static_cast<char>(below(256));
                insert(data, bytes);
                break;
            }
            case 2: {  // a piece of another seed
                if (corpus.empty()) break;
                const Bytes& other = corpus[below(corpus.size())];
                if (other.empty()) break;
                const std::size_t from = below(other.size());
                const std::size_t length = 1 + below(other.size() - from);
                insert(data, std::string_view(reinterpret_cast<const char*>(other.data()) + from, length));
                break;
            }
            case 3:  // flip a bit
                data[below(data.size())] ^= static_cast<std::uint8_t>(1u << below(8));
                break;
            case 4:  // set a byte
                data[below(data.size())] = static_cast<std::uint8_t>(below(256));
                break;
            case 5: {  // erase a range
                const std::size_t from = below(data.size());
                const std::size_t length = 1 + below(std::min<std::size_t>(data.size() - from, 16));
                data.erase(data.begin() + static_cast<std::ptrdiff_t>(from),
                           data.begin() + static_cast<std::ptrdiff_t>(from + length));
                break;
            }
            case 6: {  // repeat a range
                const std::size_t from = below(data.size());
                const std::size_t length = 1 + below(std::min<std::size_t>(data.size() - from, 32));
                const Bytes piece(data.begin() + static_cast<std::ptrdiff_t>(from),
                                  data.begin() + static_cast<std::ptrdiff_t>(from + length));
                insert(data, std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
                break;
            }
            case 7:  // cut the end
                data.resize(below(data.size()));
                break;
            case 8: {  // a small number in ASCII
                insert(data, std::to_string(static_cast<long long>(below(100)) - 1));
                break;
            }
        }
    }

    std::mt19937_64 random_;
    std::size_t max_length_;
};

// Runs one input from a buffer of exactly its size, so that reading past the end is caught.
void run_one(const Bytes& input, std::uint64_t number, const std::string& name, const std::string& crash_dir) {
    std::vector<std::uint8_t> exact(input);
    exact.shrink_to_fit();
    const std::string path = crash_dir + "/crash-" + name + "-" + std::to_string(number);
    std::snprintf(crash_path, sizeof crash_path, "%s", path.c_str());
    current_data = exact.data();
    current_size = exact.size();
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
    current_data = nullptr;
    current_size = 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) return 2;
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    // Under the sanitizers their own handlers report faults and call back; a failed check aborts either way.
    std::signal(SIGABRT, on_fatal_signal);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(write_crash_file);
    else
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, on_fatal_signal);

    std::vector<Bytes> corpus = load_corpus(settings.corpus);
    if (corpus.empty()) corpus.emplace_back();
    Mutator mutator(settings.seed, settings.max_length);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto done = [&](std::uint64_t count) {
        if (settings.inputs > 0) return count >= settings.inputs;
        // The clock is read every few inputs only: the targets are fast.
        return count % 64 == 0 && elapsed() >= settings.seconds;
    };

    std::uint64_t count = 0;
    // The seeds as they are first, then chains of mutants: each starts from a seed and keeps mutating for a while,
    // so that changes add up.
    for (const Bytes& seed : corpus) {
        if (done(count)) break;
        run_one(seed, count++, name, settings.crash_dir);
    }
    Bytes input;
    std::size_t chain = 0;
    while (!done(count)) {
        if (chain == 0) {
            input = corpus[mutator.below(corpus.size())];
            chain = 1 + mutator.below(16);
        }
        mutator.mutate(input, corpus);
        run_one(input, count++, name, settings.crash_dir);
        --chain;
    }
    const double seconds = elapsed();
    std::printf("fuzz: %s: %llu inputs in %.1f s (%.0f inputs/s), %zu seeds, seed %llu\n", name.c_str(),
                static_cast<unsigned long long>(count), seconds,
                seconds > 0 ? static_cast<double>(count) / seconds : 0.0, corpus.size(),
                static_cast<unsigned long long>(settings.seed));
    return 0;
}
