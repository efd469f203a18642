// Each advertising network's unit ids and banner options. Only AdMob and the dummy have a provider.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Shared by the AdMob, LevelPlay and dummy containers; the other two have position enums of their
// own. Bottom is 0 and Top is 1, so changing the order would change the meaning of any number
// already stored.
enum class BannerPosition { Bottom, Top };
BOOST_DESCRIBE_ENUM(BannerPosition, Bottom, Top)

struct AdMobContainer {
    // Nested because the sizes differ by network: LevelPlayContainer has an enum of the same name
    // with other values.
    enum class BannerPlacementType { Banner, MediumRectangle, IABBanner, Leaderboard };
    BOOST_DESCRIBE_NESTED_ENUM(BannerPlacementType, Banner, MediumRectangle, IABBanner, Leaderboard)

    // A platform's ad network answers these units with test advertisements.
    static constexpr std::string_view ANDROID_BANNER_TEST_ID = "test/android/banner";
    static constexpr std::string_view IOS_BANNER_TEST_ID = "test/ios/banner";
    static constexpr std::string_view ANDROID_INTERSTITIAL_TEST_ID = "test/android/interstitial";
    static constexpr std::string_view IOS_INTERSTITIAL_TEST_ID = "test/ios/interstitial";
    static constexpr std::string_view ANDROID_REWARDED_VIDEO_TEST_ID = "test/android/rewarded";
    static constexpr std::string_view IOS_REWARDED_VIDEO_TEST_ID = "test/ios/rewarded";
    static constexpr std::string_view ANDROID_OPEN_TEST_ID = "test/android/app-open";
    static constexpr std::string_view IOS_OPEN_TEST_ID = "test/ios/app-open";

    // The app ids have no test default and stay empty until they are set.
    std::string androidAppId;
    std::string iosAppId;
    // The unit ids begin as the test constants, so a container whose ids nobody has set asks for
    // test advertisements and not for live ones.
    std::string androidBannerID{ANDROID_BANNER_TEST_ID};
    std::string iOSBannerID{IOS_BANNER_TEST_ID};
    std::string androidInterstitialID{ANDROID_INTERSTITIAL_TEST_ID};
    std::string iOSInterstitialID{IOS_INTERSTITIAL_TEST_ID};
    // Video interstitials begin with the same test unit as plain interstitials, but have fields of
    // their own, so the two kinds can be given separate units.
    std::string androidVideoInterstitialID{ANDROID_INTERSTITIAL_TEST_ID};
    std::string iOSVideoInterstitialID{IOS_INTERSTITIAL_TEST_ID};
    std::string androidRewardedVideoID{ANDROID_REWARDED_VIDEO_TEST_ID};
    std::string iOSRewardedVideoID{IOS_REWARDED_VIDEO_TEST_ID};
    // App-open advertisements are opt-in: their unit ids have defaults, but this flag starts
    // false.
    bool useAppOpenAd = false;
    std::string androidAppOpenAdID{ANDROID_OPEN_TEST_ID};
    std::string iOSAppOpenAdID{IOS_OPEN_TEST_ID};
    // Counted in whole hours, so a finer expiry cannot be expressed here.
    int appOpenAdExpirationHoursTime = 4;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    // Core:: is needed because the accessor BannerPosition() below hides the enum of that name
    // inside the struct.
    Core::BannerPosition bannerPosition = Core::BannerPosition::Bottom;

    // The string accessors return references into the container: they make no copy, show later
    // changes to the field, and must not be kept after the container is gone.
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidVideoInterstitialID() const { return androidVideoInterstitialID; }
    const std::string& IOSVideoInterstitialID() const { return iOSVideoInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    bool UseAppOpenAd() const { return useAppOpenAd; }
    const std::string& AndroidAppOpenAdID() const { return androidAppOpenAdID; }
    const std::string& IOSAppOpenAdID() const { return iOSAppOpenAdID; }
    int AppOpenAdExpirationHoursTime() const { return appOpenAdExpirationHoursTime; }
    BannerPlacementType BannerType() const { return bannerType; }
    Core::BannerPosition BannerPosition() const { return bannerPosition; }
};
// The description names the fields apart from the struct itself. A field added above but not here
// still compiles, yet code that walks the description will not see it. The empty parentheses mean
// that no base is described, and the static test ids are left out.
BOOST_DESCRIBE_STRUCT(AdMobContainer, (),
                      (androidAppId, iosAppId, androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID,
                       androidVideoInterstitialID, iOSVideoInterstitialID, androidRewardedVideoID, iOSRewardedVideoID,
                       useAppOpenAd, androidAppOpenAdID, iOSAppOpenAdID, appOpenAdExpirationHoursTime, bannerType,
                       bannerPosition))

struct LegacyAdsContainer {
    // Seven places on the screen, where Core::BannerPosition has two, so values of the two enums
    // cannot be exchanged.
    enum class BannerPlacement { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };
    BOOST_DESCRIBE_NESTED_ENUM(BannerPlacement, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER,
                               BOTTOM_RIGHT, CENTER)

    std::string androidAppID = "1234567";
    std::string iOSAppID = "1234567";
    // Both platforms begin with the same placement names, but each has its own field, so one can
    // change without the other.
    std::string androidBannerID = "banner";
    std::string iOSBannerID = "banner";
    std::string androidInterstitialID = "video";
    std::string iOSInterstitialID = "video";
    std::string androidRewardedVideoID = "rewardedVideo";
    std::string iOSRewardedVideoID = "rewardedVideo";
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;

    const std::string& AndroidAppID() const { return androidAppID; }
    const std::string& IOSAppID() const { return iOSAppID; }
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    BannerPlacement BannerPosition() const { return bannerPosition; }
};
// Keep this list in step with the fields above, as for AdMobContainer.
BOOST_DESCRIBE_STRUCT(LegacyAdsContainer, (),
                      (androidAppID, iOSAppID, androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID,
                       androidRewardedVideoID, iOSRewardedVideoID, bannerPosition))

struct LevelPlayContainer {
    enum class BannerPlacementType { Banner, Large, Rectangle, Leaderboard };
    BOOST_DESCRIBE_NESTED_ENUM(BannerPlacementType, Banner, Large, Rectangle, Leaderboard)

    std::string androidAppKey;
    // The ids and app keys here have no defaults, so an unset one is an empty string.
    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRVID;
    std::string iOSAppKey;
    std::string iOSBannerID;
    std::string iOSInterstitialID;
    std::string iOSRVID;
    // Qualified for the same reason as in AdMobContainer: the accessor hides the enum's name.
    Core::BannerPosition bannerPosition = Core::BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;

    const std::string& AndroidAppKey() const { return androidAppKey; }
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& AndroidRVID() const { return androidRVID; }
    const std::string& IOSAppKey() const { return iOSAppKey; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& IOSRVID() const { return iOSRVID; }
    Core::BannerPosition BannerPosition() const { return bannerPosition; }
    BannerPlacementType BannerType() const { return bannerType; }
};
// The enums of the last two fields are described as well, one at the top of the namespace and one
// inside the struct, so their values can be turned into names and back.
BOOST_DESCRIBE_STRUCT(LevelPlayContainer, (),
                      (androidAppKey, androidBannerID, androidInterstitialID, androidRVID, iOSAppKey, iOSBannerID,
                       iOSInterstitialID, iOSRVID, bannerPosition, bannerType))

struct ApplovinContainer {
    // The numbers do not carry over between containers: Centered is 3 here, while CENTER in
    // LegacyAdsContainer is 6.
    enum class BannerPositionAL {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    BOOST_DESCRIBE_NESTED_ENUM(BannerPositionAL, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                               BottomLeft, BottomCenter, BottomRight)

    std::string androidBannerID = "banner";
    std::string iOSBannerID = "banner";
    std::string androidInterstitialID = "video";
    std::string iOSInterstitialID = "video";
    std::string androidRewardedVideoID = "rewardedVideo";
    std::string iOSRewardedVideoID = "rewardedVideo";
    // The default here is the top left, where the other containers begin at the bottom.
    BannerPositionAL bannerPosition = BannerPositionAL::TopLeft;

    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    BannerPositionAL BannerPosition() const { return bannerPosition; }
};
BOOST_DESCRIBE_STRUCT(ApplovinContainer, (),
                      (androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID, androidRewardedVideoID,
                       iOSRewardedVideoID, bannerPosition))

struct AdDummyContainer {
    // The dummy has no ids to hold, only the place of its banner.
    Core::BannerPosition bannerPosition = Core::BannerPosition::Bottom;

    Core::BannerPosition BannerPosition() const { return bannerPosition; }
};
BOOST_DESCRIBE_STRUCT(AdDummyContainer, (), (bannerPosition))

}  // namespace Varnholt::Framework::Core
