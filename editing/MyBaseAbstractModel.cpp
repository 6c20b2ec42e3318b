#include "editing/MyBaseAbstractModel.h"
