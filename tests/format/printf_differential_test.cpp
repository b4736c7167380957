// The printf-style directives against the C library called directly: random
// valid conversion specifications and arguments of every numeric value type,
// formatted through the engine and through std::snprintf, must give the same
// bytes. The argument is read the way the engine reads it (int, int64 or
// double reading of a bool, int, int64 or double Value, Nulls included), and
// the "l" ids must print exactly what the library prints for a 32-bit value.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>

#include <brezzet/format.h>

namespace brezzet::format {
namespace {

enum class Kind { kInt, kInt64, kDouble };

struct Conversion {
    const char* id;
    Kind kind;
};

constexpr Conversion kConversions[] = {
    {"c", Kind::kInt},     {"d", Kind::kInt},     {"i", Kind::kInt},     {"o", Kind::kInt},
    {"x", Kind::kInt},     {"X", Kind::kInt},     {"ld", Kind::kInt},    {"li", Kind::kInt},
    {"lo", Kind::kInt},    {"lx", Kind::kInt},    {"lX", Kind::kInt},    {"lld", Kind::kInt64},
    {"lli", Kind::kInt64}, {"llo", Kind::kInt64}, {"llx", Kind::kInt64}, {"llX", Kind::kInt64},
    {"e", Kind::kDouble},  {"E", Kind::kDouble},  {"f", Kind::kDouble},  {"g", Kind::kDouble},
    {"G", Kind::kDouble},
};

// The readings of the value table, written out independently of Value.
// A Value of the requested type reads as its own payload; a Null of another
// type as the requested type's Null.
int AsInt(const Value& v) {
    if (auto p = v.IfInt()) return *p;
    if (v.IsNullValue()) return INT_MIN;
    if (auto p = v.IfInt64()) return int(std::uint32_t(std::uint64_t(*p)));
    if (auto p = v.IfDouble()) {
        double t = std::trunc(*p);
        return t >= -2147483648.0 && t <= 2147483647.0 ? int(t) : INT_MIN;
    }
    return v.ReadInt64() != 0; // bool
}

long long AsInt64(const Value& v) {
    if (auto p = v.IfInt64()) return *p;
    if (v.IsNullValue()) return LLONG_MIN;
    if (auto p = v.IfInt()) return *p;
    if (auto p = v.IfDouble()) {
        double t = std::trunc(*p);
        return t >= -9223372036854775808.0 && t < 9223372036854775808.0 ? (long long)t : LLONG_MIN;
    }
    return v.ReadInt() != 0; // bool
}

double AsDouble(const Value& v) {
    if (auto p = v.IfDouble()) return *p;
    if (v.IsNullValue()) return -1e308;
    if (auto p = v.IfInt()) return *p;
    if (auto p = v.IfInt64()) return double(*p);
    return v.ReadInt() != 0 ? 1.0 : 0.0; // bool
}

template <typename T> String Snprintf(const String& spec, T arg) {
    int n = std::snprintf(nullptr, 0, spec.c_str(), arg);
    if (n < 0) return "<refused>";
    String out(std::size_t(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), arg);
    out.resize(std::size_t(n));
    return out;
}

// What the library prints for the directive "%" + text + id with the value.
String Expected(const String& text, const Conversion& c, const Value& v) {
    String id = c.id;
    char conv = id.back();
    bool isUnsigned = conv == 'o' || conv == 'x' || conv == 'X';
    String spec = "%" + text + id;
    switch (c.kind) {
    case Kind::kInt: {
        int n = AsInt(v);
        // A bare "d" prints the int Null as the empty text (no library call).
        if (text.empty() && id == "d" && n == INT_MIN) return String();
        if (id[0] == 'l') {
            if (isUnsigned) return Snprintf(spec, (unsigned long)(unsigned)n);
            return Snprintf(spec, long(n));
        }
        if (isUnsigned) return Snprintf(spec, unsigned(n));
        return Snprintf(spec, n);
    }
    case Kind::kInt64: {
        long long n = AsInt64(v);
        return isUnsigned ? Snprintf(spec, (unsigned long long)n) : Snprintf(spec, n);
    }
    case Kind::kDouble: return Snprintf(spec, AsDouble(v));
    }
    return String();
}

class SpecGenerator {
  public:
    explicit SpecGenerator(std::uint64_t seed) : rng_(seed) {}

    // Flags in random order, then an optional width and precision. Only
    // combinations the C standard defines: "#" not with c, d, i; "0" and a
    // precision not with c.
    String Text(const Conversion& c) {
        char conv = String(c.id).back();
        bool isChar = conv == 'c';
        bool isDecimal = conv == 'd' || conv == 'i';
        String flags;
        for (char f : {'-', '+', ' ', '#', '0'}) {
            if (f == '#' && (isChar || isDecimal)) continue;
            if (f == '0' && isChar) continue;
            if (Pick(2)) flags.insert(flags.begin() + long(Pick(flags.size() + 1)), f);
        }
        String text = flags;
        if (Pick(3)) text += std::to_string(1 + Pick(60));
        if (!isChar && Pick(2)) {
            text += '.';
            if (Pick(8)) text += std::to_string(Pick(41));
        }
        return text;
    }

    const Conversion& Id() { return kConversions[Pick(std::size(kConversions))]; }

    Value Argument() {
        switch (Pick(4)) {
        case 0: return Value(Pick(2) == 1);
        case 1: {
            static constexpr int kEdges[] = {INT_MIN, INT_MIN + 1, INT_MAX, -1, 0, 1, 255, 256};
            return Pick(3) ? Value(int(std::uint32_t(rng_()) >> Pick(32)) * (Pick(2) ? 1 : -1))
                           : Value(kEdges[Pick(std::size(kEdges))]);
        }
        case 2: {
            static constexpr std::int64_t kEdges[] = {LLONG_MIN,  LLONG_MIN + 1, LLONG_MAX, -1, 0,
                                                      4294967301, -4294967296,   INT_MIN};
            return Pick(3) ? Value(std::int64_t(rng_() >> Pick(64)) * (Pick(2) ? 1 : -1))
                           : Value(kEdges[Pick(std::size(kEdges))]);
        }
        default: {
            static const double kEdges[] = {
                std::numeric_limits<double>::quiet_NaN(),
                -std::numeric_limits<double>::quiet_NaN(),
                std::numeric_limits<double>::infinity(),
                -std::numeric_limits<double>::infinity(),
                std::numeric_limits<double>::denorm_min(),
                -std::numeric_limits<double>::denorm_min(),
                DBL_MIN / 3,
                DBL_MIN,
                DBL_MAX,
                -DBL_MAX,
                -1e308,
                -1e307,
                -1.0000000000000002e307,
                0.0,
                -0.0,
                0.5,
                -2.5,
                9.5,
                2147483647.9,
                -2147483648.9,
                2147483648.0,
                9223372036854775807.0,
                -9223372036854775808.0,
                1e15,
                123456.789,
            };
            if (!Pick(3)) return Value(kEdges[Pick(std::size(kEdges))]);
            if (Pick(2)) { // any bit pattern: denormals, NaNs with payloads, extremes
                std::uint64_t bits = rng_();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return Value(d);
            }
            return Value(std::ldexp(double(rng_() >> 11), int(Pick(80)) - 60) * (Pick(2) ? 1 : -1));
        }
        }
    }

  private:
    std::size_t Pick(std::size_t n) { return std::size_t(rng_() % n); }
    std::mt19937_64 rng_;
};

String Describe(const Value& v) {
    std::ostringstream os;
    os << "type " << v.TypeNumber() << " ";
    if (auto p = v.IfInt())
        os << *p;
    else if (auto p = v.IfInt64())
        os << *p;
    else if (auto p = v.IfDouble()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%a", *p);
        os << buf;
    } else
        os << (v.ReadInt() ? "true" : "false");
    return os.str();
}

// One shard: its own seed, a quarter of the million specifications.
void RunShard(std::uint64_t seed) {
    constexpr int kRuns = 250000;
    SpecGenerator gen(seed);
    int mismatches = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Conversion& c = gen.Id();
        String text = gen.Text(c);
        Value v = gen.Argument();
        String format = "%" + text + c.id;
        String got = FormatValues(format.c_str(), v);
        String want = Expected(text, c, v);
        if (got != want && ++mismatches <= 10)
            ADD_FAILURE() << "format \"" << format << "\" with " << Describe(v) << "\n  engine: \""
                          << got << "\"\n  library: \"" << want << "\"";
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PrintfDifferential, Shard1) {
    RunShard(0x5eed0001);
}
TEST(PrintfDifferential, Shard2) {
    RunShard(0x5eed0002);
}
TEST(PrintfDifferential, Shard3) {
    RunShard(0x5eed0003);
}
TEST(PrintfDifferential, Shard4) {
    RunShard(0x5eed0004);
}

// Fields about as wide as the handlers' first buffers (1000 characters for
// integers, 256 for doubles), which wider fields skip: every conversion with
// widths on both sides of them, and precisions that make the text longer
// than its width.
TEST(PrintfDifferential, FieldsAroundTheBufferSizes) {
    const char* const widths[] = {"", "255", "256", "257", "319", "320", "999", "1000", "1001"};
    const char* const precisions[] = {"", ".2", ".1100"};
    const Value values[] = {Value(INT_MIN),
                            Value(-1),
                            Value(255),
                            Value(std::int64_t(LLONG_MAX)),
                            Value(1e300),
                            Value(-0.5),
                            Value(std::numeric_limits<double>::infinity())};
    int mismatches = 0;
    for (const Conversion& c : kConversions) {
        const char conv = String(c.id).back();
        const bool isChar = conv == 'c', isDecimal = conv == 'd' || conv == 'i';
        for (const char* flags : {"", "-", "0", "+#"}) {
            if ((isChar || isDecimal) && String(flags).find('#') != String::npos) continue;
            if (isChar && String(flags) == "0") continue;
            for (const char* width : widths)
                for (const char* precision : precisions) {
                    if (isChar && *precision != '\0') continue;
                    const String text = String(flags) + width + precision;
                    const String format = "%" + text + c.id;
                    for (const Value& v : values) {
                        const String got = FormatValues(format.c_str(), v);
                        if (got != Expected(text, c, v) && ++mismatches <= 10)
                            ADD_FAILURE() << "format \"" << format << "\" with " << Describe(v);
                    }
                }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace brezzet::format
