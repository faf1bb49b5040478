/*
 * Brings language tags into one spelling and picks the available language that suits a ranked wish
 * list. MatchLanguage normalizes each wish, then compares whole tags, then primary subtags, with a
 * script check that matters for Chinese. Entries of the available list are compared as they stand,
 * so they must already be in normalized form.
 */
#include "platform/ui/LanguageMatch.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Empty pieces are kept, so "en--US" gives three parts and an empty tag gives one;
// NormalizeLanguageTag relies on this to reject stray dashes.
std::vector<std::string> Subtags(const std::string& tag) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= tag.size()) {
        // With no dash left, min turns npos into the tag's size, and the next start lies past the
        // end and stops the loop.
        const std::size_t dash = std::min(tag.find('-', start), tag.size());
        parts.push_back(tag.substr(start, dash - start));
        start = dash + 1;
    }
    return parts;
}

std::string Primary(const std::string& tag) {
    return tag.substr(0, tag.find('-'));
}

// Chinese tags name their script or a region that implies it; "zh" alone is taken as simplified.
bool TraditionalChinese(const std::string& tag) {
    if (Primary(tag) != "zh") return false;
    const std::vector<std::string> parts = Subtags(tag);
    const auto has = [&](const char* s) { return std::find(parts.begin(), parts.end(), s) != parts.end(); };
    // A named script outweighs the region: "zh-Hans-HK" is simplified although HK alone means
    // traditional.
    if (has("Hans")) return false;
    return has("Hant") || has("TW") || has("HK") || has("MO");
}

bool SameScript(const std::string& a, const std::string& b) {
    return TraditionalChinese(a) == TraditionalChinese(b);
}

}  // namespace

std::string NormalizeLanguageTag(std::string_view tag) {
    // "de_DE.UTF-8@euro": the encoding and the modifier say nothing about the language.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    if (tag.empty() || tag == "C" || tag == "POSIX") return {};
    std::string out(tag);
    std::replace(out.begin(), out.end(), '_', '-');
    // Rejects the whole tag on any other character, which also limits the casing below to letters
    // and digits.
    if (!std::all_of(out.begin(), out.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
        return {};
    std::vector<std::string> parts = Subtags(out);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string& p = parts[i];
        if (p.empty()) return {};
        std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
        // BCP 47's casing: a two-letter region in capitals, a four-letter script in title case.
        if (i > 0 && p.size() == 2) std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::toupper(c); });
        // The first part is left in lower case whatever its length: "ZH_hant_tw" becomes
        // "zh-Hant-TW".
        if (i > 0 && p.size() == 4) p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    }
    out = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) out += "-" + parts[i];
    return out;
}

std::string MatchLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
    // Each wish is tried exactly and loosely before the next one: "de-AT" then "en" finds "de"
    // even when "en" is available.
    for (const std::string& raw : wanted) {
        const std::string tag = NormalizeLanguageTag(raw);
        if (tag.empty()) continue;
        if (std::find(available.begin(), available.end(), tag) != available.end()) return tag;
        for (const std::string& have : available) {
            // "zh-TW" passes over "zh-CN" here and accepts "zh-Hant".
            if (Primary(have) == Primary(tag) && SameScript(have, tag)) return have;
        }
    }
    return {};
}

}  // namespace engine
