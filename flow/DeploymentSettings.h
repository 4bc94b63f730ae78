#pragma once

#include <string>

namespace engine {
class Engine;
}

// The values that differ between deployments of the game: the app store's web site, the game's
// identifier there and the ad key. Each comes from an environment variable when set, otherwise a
// neutral default that points at no real store or ad account.
//   BLOCKISLE_STORE_SITE  scheme and host of the store, https only ("https://store.example.com")
//   BLOCKISLE_APP_ID      the game's identifier in the store ("com.example.blockisle")
//   BLOCKISLE_AD_KEY      the application key for the ad provider ("")
class DeploymentSettings {
  public:
    static constexpr const char* kDefaultStoreSite = "https://store.example.com";
    static constexpr const char* kDefaultAppId = "com.example.blockisle";

    static std::string StoreSite();
    static std::string AppId();
    static std::string AdKey();

    // The game's page in the store: the site, "/store/apps/details?id=", the identifier (escaped
    // for a query) and "&hl=ru". A site that is not a plain https scheme and host falls back to
    // the default, with one log line.
    static std::string StoreAddress(const std::string& site, const std::string& appId);
    // Opens the game's store page through the engine's web-address call.
    static void OpenStorePage(engine::Engine& engine, const std::string& appId);
};
