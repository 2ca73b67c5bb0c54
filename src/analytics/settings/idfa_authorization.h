#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Piecemeal::Tessavine::Analytics::IdfaAuthorization {

/// The player's answer to the request for permission to track.
enum class IdfaAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// Makes that request on platforms that have one; this one does not.
class IdfaAuthorizationNativeWrapper {};

/// The text of the request, and the ad networks that may attribute an installation.
class IdfaAuthorizationInfoContainer : public Asset {
 public:
  static void Describe(Type<IdfaAuthorizationInfoContainer>& type);

  /// The run's container.
  static Ref<IdfaAuthorizationInfoContainer> Instance();
  /// The resource "Tessavine/IdfaAuthorizationInfoContainer", or else a new container with the defaults.
  static Ref<IdfaAuthorizationInfoContainer> GetOrCreateInstance();

  const std::string& UserTrackingUsageDescription() const { return _userTrackingUsageDescription; }
  const std::vector<std::string>& SkadNetworkIds() const { return _skadNetworkIds; }
  /// Appends those that are neither empty nor listed already.
  void AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids);

 private:
  std::string _userTrackingUsageDescription =
      "Your data may be used by our team and our partners for personalized advertising and analytics "
      "purposes.";
  std::vector<std::string> _skadNetworkIds{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork"};
};

}  // namespace Piecemeal::Tessavine::Analytics::IdfaAuthorization
