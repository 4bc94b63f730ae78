#include "flow/DeploymentSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>

#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace {

std::string FromEnvironment(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

// A host name of letters, digits and hyphens in dot-separated labels (none empty, none longer
// than 63, none starting or ending with a hyphen, 253 in all), or an IPv4 address, or an IPv6
// address in brackets.
bool IsHost(const std::string& host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        return ::inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1;
    }
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    std::string last;
    while (start <= host.size()) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (const char ch : label)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') return false;
        last = label;
        start = dot + 1;
    }
    // A name whose last label is a number is meant as an address: it must be one.
    if (std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        in_addr v4{};
        return ::inet_pton(AF_INET, host.c_str(), &v4) == 1;
    }
    return true;
}

// "https://", a host and an optional port from 1 to 65535, nothing else: the path and query are
// the game's own.
bool IsPlainHttpsSite(const std::string& site) {
    const std::string scheme = "https://";
    if (site.rfind(scheme, 0) != 0) return false;
    std::string host = site.substr(scheme.size());
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']', colon) == std::string::npos) {
        const std::string port = host.substr(colon + 1);
        host.resize(colon);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const int n = std::stoi(port);
        if (n < 1 || n > 65535) return false;
    }
    return IsHost(host);
}

// What the log shows of a refused value: one line, short, printable.
std::string Shown(const std::string& value) {
    std::string out;
    for (const char ch : value.substr(0, 80)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        out += c >= 0x20 && c < 0x7f ? ch : '?';
    }
    return value.size() > 80 ? out + "..." : out;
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
        engine::Log::Write("store: '" + Shown(site) +
                           "' is not an https host name (or address) and port; using " +
                           kDefaultStoreSite);
        base = kDefaultStoreSite;
    }
    return base + "/store/apps/details?id=" + EscapeQueryValue(appId) + "&hl=ru";
}

void DeploymentSettings::OpenStorePage(engine::Engine& engine, const std::string& appId) {
    engine.web().Open(StoreAddress(StoreSite(), appId));
}
