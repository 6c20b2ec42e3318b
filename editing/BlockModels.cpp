/*
 * Keeps one model pointer per block and drives the models together. load runs each phase over
 * every non-null model before the next phase starts. store writes back every model except the
 * client coefficients. commitPanels runs the registered panel callbacks in the order they were
 * added.
 */
#include "editing/BlockModels.h"

#include "core/RadioConfig.h"
#include "editing/MyBaseAbstractModel.h"

void BlockModels::set(int block, MyBaseAbstractModel *model)
{
    // Block numbers out of range are ignored, and at() answers null for them.
    if (block >= 0 && block < Block::Count)
        models[size_t(block)] = model;
}

MyBaseAbstractModel *BlockModels::at(int block) const
{
    return block >= 0 && block < Block::Count ? models[size_t(block)] : nullptr;
}

template <typename F>
void BlockModels::forEachModel(F &&f) const
{
    for (MyBaseAbstractModel *model : models)
        if (model)
            f(model);
}

void BlockModels::load(const RadioConfig &config) const
{
    // The general and Tier III choice lists are rebuilt only once every table they list is loaded.
    forEachModel([](MyBaseAbstractModel *m) { m->beginReset(); });
    forEachModel([&](MyBaseAbstractModel *m) { m->loadFromRecord(config); });
    forEachModel([](MyBaseAbstractModel *m) { m->updateReferenceLists(); });
    forEachModel([](MyBaseAbstractModel *m) { m->validateAll(); });
    forEachModel([](MyBaseAbstractModel *m) { m->endReset(); });
}

void BlockModels::store(RadioConfig &config) const
{
    for (int block = 0; block < Block::Count; ++block)
        if (block != Block::ClientCoefficientPower && models[size_t(block)])
            models[size_t(block)]->storeToRecord(config);
}

void BlockModels::commitPanels() const
{
    for (const std::function<void()> &commit : commits)
        commit();
}
