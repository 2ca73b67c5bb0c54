/*
 * Describes the play-mode choices twice over: as a read-only interface and as an asset that stores
 * them. `Describe` registers the private fields under their content names, and the overrides hand
 * the stored values out unchanged.
 */
#pragma once

#include <string>

#include "engine/core/fields/type.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {

enum class EditorSceneLoadMode { GameBuildLogic, CurrentSceneWithMainScene, CurrentScene };

/// How an editor would enter play; the game never reads it.
class ILoaderConfig {
 public:
  // The strings are returned by reference into the implementing object, so copy one that has to
  // outlive it.
  virtual const std::string& MainScene() const = 0;
  virtual EditorSceneLoadMode GetEditorSceneLoadMode() const = 0;
  virtual const std::string& CurrentScenePath() const = 0;
  virtual bool ShowSplashScreenOnPlay() const = 0;

 protected:
  // Protected and not virtual: nobody can delete a config through this interface, so ownership
  // stays with the asset.
  ~ILoaderConfig() = default;
};

/// Those choices as a settings asset.
class LoaderConfig final : public Asset, public ILoaderConfig {
 public:
  static void Describe(Type<LoaderConfig>& type) {
    // These names are spelled out apart from the members, so renaming a member does not rename its
    // field.
    type.Field("mainScene", &LoaderConfig::_mainScene)
        .Field("editorSceneLoadMode", &LoaderConfig::_editorSceneLoadMode)
        .Field("currentScenePath", &LoaderConfig::_currentScenePath)
        .Field("showSplashScreenOnPlay", &LoaderConfig::_showSplashScreenOnPlay);
  }

  const std::string& MainScene() const override { return _mainScene; }
  EditorSceneLoadMode GetEditorSceneLoadMode() const override { return _editorSceneLoadMode; }
  const std::string& CurrentScenePath() const override { return _currentScenePath; }
  bool ShowSplashScreenOnPlay() const override { return _showSplashScreenOnPlay; }

 private:
  std::string _mainScene;
  // The initialisers here are what a newly made asset holds until its fields are set.
  EditorSceneLoadMode _editorSceneLoadMode = EditorSceneLoadMode::GameBuildLogic;
  std::string _currentScenePath;
  bool _showSplashScreenOnPlay = true;
};

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
