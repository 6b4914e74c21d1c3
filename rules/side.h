// The two sides of the war.
#pragma once

enum class Side { Galanor, ShadowLords };
