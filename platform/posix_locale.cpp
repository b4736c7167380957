// POSIX side of LocaleText: Windows locale identifiers (LCIDs) are mapped to
// the C library's locale names, the locale is opened on its own (the process
// locale is never touched) and its texts are read with nl_langinfo_l. For a
// locale that is not installed (a fresh machine has none but C), the texts
// generated from CLDR stand in, so every locale of the table has its names
// and separators wherever the program runs.
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/platform.h"
#include "posix_locale_data.h"
#include "text/utf.h"

namespace brezzet::platform {

namespace {

struct LocaleName {
    unsigned lcid;
    const char* name; // without the ".UTF-8" codeset
};

// The C library's locale for each LCID that has one.
constexpr LocaleName kLocaleNames[] = {
    {0x0401, "ar_SA"}, {0x0402, "bg_BG"},          {0x0403, "ca_ES"},       {0x0404, "zh_TW"},
    {0x0405, "cs_CZ"}, {0x0406, "da_DK"},          {0x0407, "de_DE"},       {0x0408, "el_GR"},
    {0x0409, "en_US"}, {0x040A, "es_ES"},          {0x040B, "fi_FI"},       {0x040C, "fr_FR"},
    {0x040D, "he_IL"}, {0x040E, "hu_HU"},          {0x040F, "is_IS"},       {0x0410, "it_IT"},
    {0x0411, "ja_JP"}, {0x0412, "ko_KR"},          {0x0413, "nl_NL"},       {0x0414, "nb_NO"},
    {0x0415, "pl_PL"}, {0x0416, "pt_BR"},          {0x0418, "ro_RO"},       {0x0419, "ru_RU"},
    {0x041A, "hr_HR"}, {0x041B, "sk_SK"},          {0x041C, "sq_AL"},       {0x041D, "sv_SE"},
    {0x041E, "th_TH"}, {0x041F, "tr_TR"},          {0x0420, "ur_PK"},       {0x0421, "id_ID"},
    {0x0422, "uk_UA"}, {0x0423, "be_BY"},          {0x0424, "sl_SI"},       {0x0425, "et_EE"},
    {0x0426, "lv_LV"}, {0x0427, "lt_LT"},          {0x0429, "fa_IR"},       {0x042A, "vi_VN"},
    {0x042B, "hy_AM"}, {0x042C, "az_AZ"},          {0x042D, "eu_ES"},       {0x042F, "mk_MK"},
    {0x0432, "tn_ZA"}, {0x0434, "xh_ZA"},          {0x0435, "zu_ZA"},       {0x0436, "af_ZA"},
    {0x0437, "ka_GE"}, {0x0438, "fo_FO"},          {0x0439, "hi_IN"},       {0x043A, "mt_MT"},
    {0x043B, "se_NO"}, {0x043E, "ms_MY"},          {0x043F, "kk_KZ"},       {0x0440, "ky_KG"},
    {0x0441, "sw_KE"}, {0x0443, "uz_UZ"},          {0x0444, "tt_RU"},       {0x0445, "bn_IN"},
    {0x0446, "pa_IN"}, {0x0447, "gu_IN"},          {0x0449, "ta_IN"},       {0x044A, "te_IN"},
    {0x044B, "kn_IN"}, {0x044C, "ml_IN"},          {0x044E, "mr_IN"},       {0x044F, "sa_IN"},
    {0x0450, "mn_MN"}, {0x0452, "cy_GB"},          {0x0456, "gl_ES"},       {0x0457, "kok_IN"},
    {0x0461, "ne_NP"}, {0x0462, "fy_NL"},          {0x0463, "ps_AF"},       {0x0464, "fil_PH"},
    {0x0465, "dv_MV"}, {0x046C, "nso_ZA"},         {0x046E, "lb_LU"},       {0x0481, "mi_NZ"},
    {0x0801, "ar_IQ"}, {0x0804, "zh_CN"},          {0x0807, "de_CH"},       {0x0809, "en_GB"},
    {0x080A, "es_MX"}, {0x080C, "fr_BE"},          {0x0810, "it_CH"},       {0x0813, "nl_BE"},
    {0x0814, "nn_NO"}, {0x0816, "pt_PT"},          {0x081A, "sr_RS@latin"}, {0x081D, "sv_FI"},
    {0x083C, "ga_IE"}, {0x0843, "uz_UZ@cyrillic"}, {0x0C01, "ar_EG"},       {0x0C04, "zh_HK"},
    {0x0C07, "de_AT"}, {0x0C09, "en_AU"},          {0x0C0A, "es_ES"},       {0x0C0C, "fr_CA"},
    {0x0C1A, "sr_RS"}, {0x0C6B, "quz_PE"},         {0x1001, "ar_LY"},       {0x1004, "zh_SG"},
    {0x1007, "de_LU"}, {0x1009, "en_CA"},          {0x100A, "es_GT"},       {0x100C, "fr_CH"},
    {0x1401, "ar_DZ"}, {0x1407, "de_LI"},          {0x1409, "en_NZ"},       {0x140A, "es_CR"},
    {0x140C, "fr_LU"}, {0x141A, "bs_BA"},          {0x1801, "ar_MA"},       {0x1809, "en_IE"},
    {0x180A, "es_PA"}, {0x1C01, "ar_TN"},          {0x1C09, "en_ZA"},       {0x1C0A, "es_DO"},
    {0x2001, "ar_OM"}, {0x200A, "es_VE"},          {0x2401, "ar_YE"},       {0x2409, "en_AG"},
    {0x240A, "es_CO"}, {0x2801, "ar_SY"},          {0x280A, "es_PE"},       {0x2C01, "ar_JO"},
    {0x2C0A, "es_AR"}, {0x3001, "ar_LB"},          {0x3009, "en_ZW"},       {0x300A, "es_EC"},
    {0x3401, "ar_KW"}, {0x3409, "en_PH"},          {0x340A, "es_CL"},       {0x3801, "ar_AE"},
    {0x380A, "es_UY"}, {0x3C01, "ar_BH"},          {0x3C0A, "es_PY"},       {0x4001, "ar_QA"},
    {0x400A, "es_BO"}, {0x440A, "es_SV"},          {0x480A, "es_HN"},       {0x4C0A, "es_NI"},
    {0x500A, "es_PR"},
};

// Item numbers of the locale texts served here.
constexpr unsigned kDecimalItem = 14;      // LOCALE_SDECIMAL
constexpr unsigned kThousandsItem = 15;    // LOCALE_STHOUSAND
constexpr unsigned kDayItem = 0x2A;        // LOCALE_SDAYNAME1 (Monday) .. 0x30 (Sunday)
constexpr unsigned kShortDayItem = 0x31;   // LOCALE_SABBREVDAYNAME1 .. 0x37
constexpr unsigned kMonthItem = 0x38;      // LOCALE_SMONTHNAME1 .. 0x43
constexpr unsigned kShortMonthItem = 0x44; // LOCALE_SABBREVMONTHNAME1 .. 0x4F

// The position of an item among a locale's built-in texts; -1 for an item
// not served here.
int BuiltinTextIndex(unsigned item) {
    if (item == kDecimalItem) return kDecimalText;
    if (item == kThousandsItem) return kThousandsText;
    if (item >= kDayItem && item < kDayItem + 7) return kDayText + int(item - kDayItem);
    if (item >= kShortDayItem && item < kShortDayItem + 7)
        return kShortDayText + int(item - kShortDayItem);
    if (item >= kMonthItem && item < kMonthItem + 12) return kMonthText + int(item - kMonthItem);
    if (item >= kShortMonthItem && item < kShortMonthItem + 12)
        return kShortMonthText + int(item - kShortMonthItem);
    return -1;
}

// The built-in text of an item; null for an LCID without built-in texts.
const char* BuiltinText(unsigned lcid, int index) {
    LocaleTextData data = BuiltinLocaleTexts();
    auto found = std::lower_bound(
        data.records.begin(), data.records.end(), lcid,
        [](const LocaleTextRecord& record, unsigned wanted) { return record.lcid < wanted; });
    if (found == data.records.end() || found->lcid != lcid) return nullptr;
    return data.pool + data.sets[found->set].offset[index];
}

// The C library's query for an item; false for an item not served here.
// Weekday items count from Monday, the C library's from Sunday. Month names
// are taken in the form used when the month stands alone, where the C library
// has that form, as the items ask for.
bool LanginfoItem(unsigned item, nl_item& out) {
    if (item == kDecimalItem)
        out = RADIXCHAR;
    else if (item == kThousandsItem)
        out = THOUSEP;
    else if (item >= kDayItem && item < kDayItem + 7)
        out = DAY_1 + (item - kDayItem + 1) % 7;
    else if (item >= kShortDayItem && item < kShortDayItem + 7)
        out = ABDAY_1 + (item - kShortDayItem + 1) % 7;
#ifdef __GLIBC__
    else if (item >= kMonthItem && item < kMonthItem + 12)
        out = __ALTMON_1 + (item - kMonthItem);
    else if (item >= kShortMonthItem && item < kShortMonthItem + 12)
        out = _NL_ABALTMON_1 + (item - kShortMonthItem);
#else
    else if (item >= kMonthItem && item < kMonthItem + 12)
        out = MON_1 + (item - kMonthItem);
    else if (item >= kShortMonthItem && item < kShortMonthItem + 12)
        out = ABMON_1 + (item - kShortMonthItem);
#endif
    else
        return false;
    return true;
}

// Opened locales by LCID, (locale_t)0 for one that could not be opened; each
// is opened once and freed at exit.
class OpenedLocales {
  public:
    OpenedLocales() = default;
    OpenedLocales(const OpenedLocales&) = delete;
    OpenedLocales& operator=(const OpenedLocales&) = delete;
    ~OpenedLocales() {
        for (auto& [lcid, handle] : handles_)
            if (handle) freelocale(handle);
    }

    locale_t Get(unsigned lcid) {
        auto [it, added] = handles_.try_emplace(lcid, locale_t(nullptr));
        if (added) it->second = Open(lcid);
        return it->second;
    }

  private:
    static locale_t Open(unsigned lcid) {
        for (const LocaleName& entry : kLocaleNames) {
            if (entry.lcid != lcid) continue;
            // "de_DE.UTF-8", or "sr_RS.UTF-8@latin" with a modifier.
            std::string name = entry.name;
            std::size_t at = name.find('@');
            name.insert(at == std::string::npos ? name.size() : at, ".UTF-8");
            locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), locale_t(nullptr));
            // A fully static program gets a locale object even where the C
            // library cannot load the locale's data, and that object holds the
            // C locale's texts: a locale that does not read as UTF-8 counts
            // as not installed, so the built-in texts stand in.
            if (locale && std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") != 0) {
                freelocale(locale);
                locale = locale_t(nullptr);
            }
            return locale;
        }
        return locale_t(nullptr);
    }

    std::map<unsigned, locale_t> handles_;
};

} // namespace

std::u16string LocaleText(unsigned lcid, unsigned item) {
    static OpenedLocales locales;
    nl_item query;
    int index = BuiltinTextIndex(item);
    if (index < 0 || !LanginfoItem(item, query)) return std::u16string();
    if (locale_t locale = locales.Get(lcid)) {
        const char* value = nl_langinfo_l(query, locale);
        return text::Utf8ToWide(value ? value : "");
    }
    const char* builtin = BuiltinText(lcid, index);
    return text::Utf8ToWide(builtin ? builtin : "");
}

} // namespace brezzet::platform
