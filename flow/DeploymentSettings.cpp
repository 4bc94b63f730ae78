#include "flow/DeploymentSettings.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace {

std::string FromEnvironment(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

// "https://" and a host name (letters, digits, dots, hyphens, an optional port), nothing else:
// the path and query are the game's own.
bool IsPlainHttpsSite(const std::string& site) {
    const std::string scheme = "https://";
    if (site.rfind(scheme, 0) != 0 || site.size() == scheme.size()) return false;
    for (size_t i = scheme.size(); i < site.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(site[i]);
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':') return false;
    }
    return true;
}

std::string EscapeQueryValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : value) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string DeploymentSettings::StoreSite() {
    return FromEnvironment("BLOCKISLE_STORE_SITE", kDefaultStoreSite);
}

std::string DeploymentSettings::AppId() {
    return FromEnvironment("BLOCKISLE_APP_ID", kDefaultAppId);
}

std::string DeploymentSettings::AdKey() {
    return FromEnvironment("BLOCKISLE_AD_KEY", "");
}

std::string DeploymentSettings::StoreAddress(const std::string& site, const std::string& appId) {
    std::string base = site;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!IsPlainHttpsSite(base)) {
        engine::Log::Write("store: '" + site + "' is not an https site; using " +
                           kDefaultStoreSite);
        base = kDefaultStoreSite;
    }
    return base + "/store/apps/details?id=" + EscapeQueryValue(appId) + "&hl=ru";
}

void DeploymentSettings::OpenStorePage(const std::string& appId) {
    engine::Engine::Current().web().Open(StoreAddress(StoreSite(), appId));
}
