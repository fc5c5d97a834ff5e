#pragma once
// A board on the running scene with the shipped effect files on the search
// path, so effect copies emit particles as they do in a level. File caches
// are emptied on both sides, so earlier and later tests of the program see
// the files exactly as their own search paths find them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TextureCache.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/particles/ParticleFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "tests/board/BoardFixture.h"

namespace particlelibrary {

class ParticleLibraryFixture : public BoardFixture {
protected:
    void SetUp() override {
        savedSearchPaths = engine::FileUtils::getInstance().getSearchPaths();
        useSearchPaths({std::string(PLIMBO_RES_DIR) + "/"});
        engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
        BoardFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        scene->addChild(layoutRoot);
    }

    void TearDown() override {
        BoardFixture::TearDown();
        useSearchPaths(savedSearchPaths);
        engine::setLogSink(nullptr);
    }

    // Search paths for the next library load, with every file cache emptied.
    static void useSearchPaths(std::vector<std::string> paths) {
        engine::FileUtils::getInstance().setSearchPaths(std::move(paths));
        engine::LayoutLoader::clearCache();
        engine::ParticleFile::clearCache();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::resetLogOnce();
        ParticleLibrary::cleanUp();
    }

    static ParticleLibrary& library() { return ParticleLibrary::getInstance(); }

    // The board's children of one name.
    std::vector<engine::Node*> onBoard(const std::string& name) const {
        std::vector<engine::Node*> found;
        for (const auto& child : boardNode->getChildren()) {
            if (child->getName() == name) found.push_back(child.get());
        }
        return found;
    }

    int logsMentioning(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logs) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Every particle system of a tree, the root included.
    static void forEachSystem(engine::Node* node, const std::function<void(engine::ParticleSystem&)>& fn) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(node)) fn(*system);
        for (const auto& child : node->getChildren()) forEachSystem(child.get(), fn);
    }

    engine::Ptr<engine::Scene> scene;
    std::vector<std::string> logs;
    std::vector<std::string> savedSearchPaths;
};

}  // namespace particlelibrary
