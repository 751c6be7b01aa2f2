'use strict';
// Cosmetic shop items. priceType 0 = bought with coins (priceCost coins),
// 1 = unlocked at a player level (priceCost is the level). No art exists
// yet, so sprite stays empty.

const PRICE = { COINS: 0, LEVEL: 1 };

const ITEMS = [
  ['hat_party', 'Party Hat', 'Hat Party', PRICE.LEVEL, 2],
  ['hat_beanie', 'Cosy Beanie', 'Hat Beanie', PRICE.COINS, 200],
  ['hat_chef', "Chef's Hat", 'Hat Chef', PRICE.COINS, 250],
  ['hat_cowboy', 'Cowboy Hat', 'Hat Cowboy', PRICE.COINS, 300],
  ['hat_viking', 'Viking Helmet', 'Hat Viking', PRICE.LEVEL, 10],
  ['hat_crown', 'Golden Crown', 'Hat Crown', PRICE.COINS, 500],
  ['hat_tophat', 'Top Hat', 'Hat TopHat', PRICE.COINS, 600],
  ['hat_wizard', 'Wizard Hat', 'Hat Wizard', PRICE.COINS, 800],
];

function generate() {
  return {
    items: ITEMS.map(([id, title, prefabName, priceType, priceCost]) =>
      ({ id, title, prefabName, priceType, priceCost, sprite: '' })),
  };
}

module.exports = { generate, PRICE };
