#pragma once
// The publisher's Android plug-in class on the stand-in device. Its static methods reach the
// parent app's content provider (user id, referral code, game on fire, play dates, VPN flag) and
// encrypt or decrypt the web service's payloads:
//   String  getUserId(ContentResolver)            String  getRefCode(ContentResolver)
//   String  getCurrentGameOnFire(ContentResolver) String  getAllGames(ContentResolver)
//   String  setNextGameOnFire(String bundle, double end, ContentResolver)
//   boolean setInterstitialDate(String bundle, double now, double cycle, ContentResolver)
//   void    setLastPlayDate(String bundle, double now, ContentResolver)
//   boolean isVPNEnabled(Activity)
//   String  encrypt(String text, String publicKeyPem)   String decrypt(String text, String publicKeyPem)
// The next game on fire is the one after `bundle` in the parent app's list (wrapping round).

#include "engine/sdk/JavaObject.h"

namespace engine::sdk {

class ContentProviderHelperStandIn : public JavaObject {
public:
    [[nodiscard]] std::string className() const override;
    JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) override;

private:
    JavaValue Answer(std::string_view method, std::span<const JavaValue> args);
};

}  // namespace engine::sdk
