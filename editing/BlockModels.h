#pragma once

#include "core/BlockNumbers.h"

#include <array>
#include <functional>
#include <vector>

class MyBaseAbstractModel;
struct RadioConfig;

// The editor's 17 block models in block order (null where a block has no model) and the
// single-record panels whose pending edits go into their models before a store.
class BlockModels
{
public:
    void set(int block, MyBaseAbstractModel *model);
    MyBaseAbstractModel *at(int block) const;
    bool has(int block) const { return at(block) != nullptr; }

    // Areas into the models as one reset: every reset begins, every model loads its area, then
    // the reference lists and the checks run over all of them, then every reset ends.
    void load(const RadioConfig &config) const;
    // Models into the areas; the client coefficients are read only and stay as they are.
    void store(RadioConfig &config) const;

    void addPanelCommit(std::function<void()> commit) { commits.push_back(std::move(commit)); }
    void commitPanels() const;

private:
    template <typename F>
    void forEachModel(F &&f) const;

    std::array<MyBaseAbstractModel *, Block::Count> models{};
    std::vector<std::function<void()>> commits;
};
