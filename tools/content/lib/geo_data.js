'use strict';
// Hand-made knowledge layered over the world-countries data: which countries
// are well known, which data entries are ambiguous or unstable and must not
// be asked, display names, and spelling variants players type.

// How well known a country is. Unlisted UN members are tier 3.
const TIER1 = new Set(`
US GB FR DE IT ES PT IE NL BE CH AT SE NO DK FI IS PL GR RU UA CZ HU TR EG MA
ZA NG KE ET CN JP KR IN PK AF IR IQ SA IL TH VN PH ID MY SG AU NZ CA MX CU JM
BR AR CL PE CO VE`.trim().split(/\s+/));
const TIER2 = new Set(`
LU MC RO BG RS HR SI SK BA AL MK ME EE LV LT BY MD CY MT LI AD SM GE AM AZ KZ
UZ MN NP BD LK MM KH LA KP SY LB JO KW AE QA OM YE TN DZ LY SD SO GH SN CM CD
TZ UG RW ZW ZM MZ AO NA BW MG ML CI EC BO PY UY PA CR GT HN NI SV DO HT BS TT
FJ PG`.trim().split(/\s+/));

function tier(id) {
  return TIER1.has(id) ? 1 : TIER2.has(id) ? 2 : 3;
}

// English short names as players know them (the data uses a few official
// forms that read oddly in a quiz).
const DISPLAY_NAME = {
  CZ: 'Czech Republic',
  TR: 'Turkey',
  CD: 'DR Congo',
  CG: 'Republic of the Congo',
};

// Names that need "the" inside a sentence.
const NAME_IN_SENTENCE = {
  US: 'the United States',
  GB: 'the United Kingdom',
  NL: 'the Netherlands',
  PH: 'the Philippines',
  BS: 'the Bahamas',
  GM: 'the Gambia',
  MV: 'the Maldives',
  MH: 'the Marshall Islands',
  SB: 'the Solomon Islands',
  CF: 'the Central African Republic',
  DO: 'the Dominican Republic',
  CZ: 'the Czech Republic',
  AE: 'the United Arab Emirates',
  CD: 'the Democratic Republic of the Congo',
  CG: 'the Republic of the Congo',
  FM: 'the Federated States of Micronesia',
};

// Plural names that read better with "are".
const PLURAL_NAME = new Set(['MH', 'SB', 'PH', 'MV', 'BS']);

// Typed variants of country names for free-entry answers.
const COUNTRY_VARIANTS = {
  GB: ['UK', 'U.K.', 'BRITAIN', 'GREAT BRITAIN', 'THE UK', 'THE UNITED KINGDOM'],
  DO: ['DOMINICAN REP'],
  ZA: ['RSA'],
  KP: ['DPRK'],
  ES: ['ESPAÑA'],
  IT: ['ITALIA'],
  SA: ['KSA'],
};

// Capitals never asked: several capitals, seat of government elsewhere,
// disputed, recently moved or being moved, or no official capital.
const CAPITAL_EXCLUDED = {
  BO: 'constitutional capital Sucre, seat of government La Paz',
  ZA: 'three capitals',
  NL: 'Amsterdam is the capital, The Hague the seat of government',
  LK: 'official capital Sri Jayawardenepura Kotte, data says Colombo',
  IL: 'status disputed',
  BJ: 'Porto-Novo official, Cotonou seat of government',
  CI: 'Yamoussoukro official, Abidjan widely thought the capital',
  SZ: 'Lobamba and Mbabane share the role',
  BI: 'moved from Bujumbura to Gitega in 2019',
  KI: 'Tarawa or South Tarawa, no single agreed form',
  NR: 'no official capital',
  YE: 'contested during the civil war',
  SD: 'government moved to Port Sudan during the war',
  GQ: 'move to Ciudad de la Paz under way',
  ID: 'move to Nusantara under way',
  KZ: 'renamed twice since 2019',
  VA: 'city state, not a UN member',
};

// Currencies never asked: several legal tenders, shared (euro, CFA franc,
// East Caribbean dollar, US dollar outside the US), or changing.
const CURRENCY_EXCLUDED = {
  BG: 'switching to the euro',
  ZW: 'several currencies, new currency introduced in 2024',
  VE: 'repeated redenominations',
  CU: 'dual currency abolished in 2021',
  IR: 'redenomination planned',
  LR: 'US dollar is legal tender too',
  SO: 'US dollar widely used, several issuers',
  YE: 'two rival central banks',
  KP: 'little reliable public information',
  LI: 'uses the Swiss franc',
  UZ: "spelling so'm is hard to show and type",
  TO: "spelling pa'anga is hard to show and type",
  SL: 'redenominated in 2022',
  CY: 'the Turkish lira is used in the north',
};

// Bare unit names of currencies, as a quiz asks them ("Yen", not
// "Japanese yen": the adjective would give the answer away).
const CURRENCY_UNIT = {
  BAM: 'Convertible mark',
  ILS: 'Shekel',
  ISK: 'Krona',
  MNT: 'Tugrik',
  PLN: 'Zloty',
  VND: 'Dong',
  WST: 'Tala',
  TOP: "Pa'anga",
  VES: 'Bolívar',
  UZS: 'Som',
  STN: 'Dobra',
  GBP: 'Pound',
  CNY: 'Yuan',
  XOF: 'CFA franc',
  XAF: 'CFA franc',
  XCD: 'Dollar',
  KPW: 'Won',
  KRW: 'Won',
  MKD: 'Denar',
  GMD: 'Dalasi',
  GEL: 'Lari',
  TMT: 'Manat',
  BYN: 'Ruble',
  RUB: 'Ruble',
};

// Extra typed variants per currency code for free entry.
const CURRENCY_VARIANTS = {
  GBP: ['POUND STERLING', 'STERLING', 'POUNDS STERLING', 'UK POUND'],
  MMK: ['MYANMAR KYAT'],
  AED: ['UAE DIRHAM', 'EMIRATI DIRHAM'],
  ARS: ['ARGENTINIAN PESO'],
  UGX: ['UGANDA SHILLING'],
  KRW: ['SOUTH KOREAN WON', 'KOREAN WON'],
  TJS: ['TAJIK SOMONI'],
  CNY: ['RENMINBI', 'RMB'],
  RUB: ['ROUBLE', 'RUSSIAN ROUBLE'],
  BYN: ['ROUBLE', 'BELARUSIAN ROUBLE'],
  PLN: ['POLISH ZLOTY', 'ZLOTYS'],
  VND: ['VIETNAMESE DONG'],
  ISK: ['KRÓNA', 'ICELANDIC KRÓNA'],
  MNT: ['TÖGRÖG', 'TUGRUG', 'TUGHRIK'],
  CZK: ['CROWN', 'CZECH CROWN'],
  DKK: ['CROWN', 'DANISH CROWN', 'KRONER'],
  NOK: ['CROWN', 'NORWEGIAN CROWN', 'KRONER'],
  SEK: ['CROWN', 'SWEDISH CROWN', 'KRONOR'],
  ILS: ['NEW SHEKEL', 'SHEQEL', 'NEW ISRAELI SHEKEL', 'ISRAELI SHEKEL'],
  UAH: ['HRIVNA', 'HRYVNA'],
  PEN: ['NUEVO SOL', 'SOLES'],
  INR: ['RUPEES'],
  MKD: ['MACEDONIAN DENAR', 'DENARI'],
  RON: ['LEI'],
  MDL: ['LEI'],
  USD: ['US DOLLAR', 'U.S. DOLLAR', 'AMERICAN DOLLAR'],
};

// English plurals players may type, of the unit and of the last word of
// its full name and variants ("JAMAICAN DOLLAR" -> "JAMAICAN DOLLARS", "NORWEGIAN KRONE" ->
// "NORWEGIAN KRONER").
const CURRENCY_WORD_PLURAL = {
  DOLLAR: 'DOLLARS', POUND: 'POUNDS', PESO: 'PESOS', RUPEE: 'RUPEES',
  FRANC: 'FRANCS', RUBLE: 'RUBLES', ROUBLE: 'ROUBLES', SHILLING: 'SHILLINGS',
  DINAR: 'DINARS', DIRHAM: 'DIRHAMS', RIYAL: 'RIYALS', RIAL: 'RIALS',
  SHEKEL: 'SHEKELS', DENAR: 'DENARS', CROWN: 'CROWNS', KRONE: 'KRONER',
  KRONA: 'KRONOR', ZLOTY: 'ZLOTYS', LEU: 'LEI', EURO: 'EUROS',
};

// Units that must not be offered as a wrong answer for a country: its own
// former currency, or another English name for its currency.
const UNIT_NOT_A_DISTRACTOR = {
  BE: ['Franc'], LU: ['Franc'], MG: ['Franc'], // francs until the euro / the ariary
  EE: ['Ruble', 'Krona', 'Krone'], LV: ['Ruble'], LT: ['Ruble'], // rubles into the 1990s; the kroon
  HR: ['Dinar'], BA: ['Dinar'], // the Croatian and Bosnian dinars of the 1990s
  TR: ['Pound'], // "Turkish pound" is an old English name for the lira
  MY: ['Dollar'], // the ringgit's English name was "Malaysian dollar"
};

// Euro area members (Bulgaria joins in 2026 and is left out until then);
// the microstates that use the euro by agreement are not asked.
const EURO_AREA = new Set(`AT BE HR CY EE FI FR DE GR IE IT LV LT LU MT NL
PT SK SI ES`.trim().split(/\s+/));
const EURO_D1 = new Set('FR DE IT ES IE PT GR NL BE AT FI'.split(' '));

// Capitals never used even as wrong answers: disputed, or not official.
const CAPITAL_NOT_A_DISTRACTOR = new Set(['IL', 'NR', 'SM', 'VA']);

// Well-known non-capital cities: the most tempting wrong answers.
const FAMOUS_CITIES = {
  AU: ['Sydney', 'Melbourne'],
  CA: ['Toronto', 'Vancouver'],
  US: ['New York City'],
  BR: ['Rio de Janeiro', 'São Paulo'],
  TR: ['Istanbul'],
  NZ: ['Auckland'],
  CH: ['Zurich', 'Geneva'],
  IN: ['Mumbai'],
  CN: ['Shanghai'],
  PK: ['Karachi', 'Lahore'],
  NG: ['Lagos'],
  MA: ['Casablanca', 'Marrakesh'],
  VN: ['Ho Chi Minh City'],
  MM: ['Yangon'],
  BZ: ['Belize City'],
  EC: ['Guayaquil'],
  AE: ['Dubai'],
  SA: ['Jeddah'],
  IT: ['Milan'],
  ES: ['Barcelona'],
  DE: ['Munich', 'Hamburg'],
  JP: ['Osaka'],
  RU: ['Saint Petersburg'],
  KR: ['Busan'],
  EG: ['Alexandria'],
  FR: ['Marseille'],
  PL: ['Kraków'],
  CM: ['Douala'],
  MW: ['Blantyre'],
  TZ: ['Arusha'],
  IE: ['Cork'],
  SE: ['Gothenburg'],
  NO: ['Bergen'],
  GR: ['Thessaloniki'],
  PT: ['Porto'],
  CO: ['Medellín'],
  PH: ['Cebu City'],
  KE: ['Mombasa'],
  GH: ['Kumasi'],
  IQ: ['Basra'],
  SY: ['Aleppo'],
};

// Capital names as players know them where the data differs or uses
// letters outside Latin-1.
const CAPITAL_DISPLAY = {
  MN: 'Ulaanbaatar',
  MD: 'Chisinau',
  US: 'Washington, D.C.',
  IS: 'Reykjavik',
};

// Typed variants per capital (accent-free and hyphen/space forms are added
// automatically).
const CAPITAL_VARIANTS = {
  UA: ['KIEV'],
  CN: ['PEKING'],
  IN: ['DELHI'],
  US: ['WASHINGTON', 'WASHINGTON DC', 'WASHINGTON D.C.', 'WASHINGTON, DC'],
  MN: ['ULAN BATOR', 'ULAN-BATOR', 'ULANBATAR', 'ULAAN BAATAR', 'ULAN BAATAR', 'ULANBATOR', 'ULAAN BATOR',
    'ULAANBATOR', 'ULANBAATAR'],
  GY: ['GEORGE TOWN'],
  BD: ['DACCA'],
  IQ: ['BAGDAD'],
  JP: ['TOKIO'],
  MD: ['KISHINEV'],
  TH: ['KRUNG THEP'],
  UZ: ['TOSHKENT'],
  LB: ['BEYROUTH'],
  IE: ['BAILE ÁTHA CLIATH'],
  MM: ['NAY PYI TAW', 'NAYPYITAW', 'NAY PYI DAW'],
  IS: ['REYKJAVÍK'],
  TM: ['ASHKHABAD', 'ASGABAT'],
  NP: ['KATMANDU'],
  IR: ['TEHERAN'],
  SA: ['RIYAD', 'AR-RIYADH', 'AR RIYADH'],
  PT: ['LISBOA'],
  IT: ['ROMA'],
  CZ: ['PRAHA'],
  AT: ['WIEN'],
  DK: ['KØBENHAVN'],
  BE: ['BRUXELLES', 'BRUSSEL'],
  RS: ['BEOGRAD'],
  CH: ['BERNE'],
  RU: ['MOSKVA'],
  PL: ['WARSZAWA'],
  RO: ['BUCURESTI'],
  BG: ['SOFIYA'],
  EE: ['TALLIN'],
  AL: ['TIRANË', 'TIRANE'],
  MT: ['VALETTA'],
  KH: ['PNOM PENH'],
  KP: ["P'YONGYANG"],
  CL: ['SANTIAGO DE CHILE'],
  TT: ['PORT-OF-SPAIN'],
  SO: ['MUQDISHO'],
  DZ: ['ALGER'],
  GR: ['ATHINA'],
  VN: ['HA NOI'],
  MV: ['MALE'],
  CU: ['LA HABANA'],
};

// Countries spanning two continents, or whose continent depends on the
// model used: never asked in continent questions. The Americas are asked
// only for South American countries, where no model disagrees.
const CONTINENT_EXCLUDED = new Set(['RU', 'TR', 'KZ', 'GE', 'AM', 'AZ', 'CY',
  'EG', 'ID', 'TL']);
// Too obvious to be a question even at difficulty 1.
const CONTINENT_TOO_OBVIOUS = new Set(['US', 'CA', 'MX', 'GB', 'FR', 'DE',
  'IT', 'ES', 'JP', 'CN', 'AU', 'BR']);
// Island states where Africa versus Asia is a specialist question.
const CONTINENT_HARD = new Set(['MV', 'SC', 'MU', 'KM', 'CV', 'ST']);

// Countries left out of border questions: borders with disputed
// territories, or a neighbour list that is politically sensitive.
const BORDER_EXCLUDED = new Set(['MA', 'DZ', 'MR', 'RS', 'AL', 'MK', 'ME',
  'IL', 'EG', 'JO', 'SY', 'LB', 'CY', 'KP', 'LK', 'AF']);
// Pairs that are neither right nor wrong answers: borders through
// overseas territories, exclaves or tiny strips, causeways and bridges
// people may count, or claims.
const BORDER_TRICKY_PAIRS = [
  ['FR', 'BR'], ['FR', 'SR'], ['FR', 'NL'], ['GB', 'ES'], ['GB', 'CY'],
  ['DK', 'CA'], ['AF', 'IN'], ['SE', 'DK'], ['SG', 'MY'], ['BH', 'SA'],
  ['RU', 'LT'], ['RU', 'PL'], ['ES', 'MA'], ['AZ', 'TR'], ['AO', 'CG'],
  ['CN', 'AF'], ['CN', 'PK'], ['IN', 'LK'], ['KR', 'JP'], ['US', 'RU'],
  ['RU', 'KP'], ['BW', 'ZM'], ['AZ', 'KZ'], ['AZ', 'TM'], ['IR', 'KZ'],
];
// Countries with exactly one land neighbour: "Type the only country that
// borders Portugal." Canada and Denmark are left out since they share
// Hans Island, and Sri Lanka has no land border at all.
const ONLY_NEIGHBOUR = {
  PT: ['ES', 1], IE: ['GB', 1], MC: ['FR', 1], SM: ['IT', 1], KR: ['KP', 1],
  HT: ['DO', 2], LS: ['ZA', 2], GM: ['SN', 2], QA: ['SA', 2], PG: ['ID', 2],
  BN: ['MY', 3], TL: ['ID', 3],
};

// Capital question difficulty by hand; unlisted are 3.
const CAPITAL_D1 = new Set(`
FR GB DE IT ES PT IE GR AT NO SE DK FI PL HU CZ BE RU UA JP CN KR TH IN EG KE
AR PE CU US IQ IR AF PH LB SY IS`.trim().split(/\s+/));
const CAPITAL_D2 = new Set(`
CA AU NZ BR TR CH CO VE CL EC UY PY VN KP PK BD NP SA AE QA JO OM MA TN DZ LY
NG GH SN ET UG ZW ZM JM HT DO CR RO BG RS HR SI SK BA AL MK ME EE LV LT BY MD
MT CY GE AM AZ UZ MN KH LA MY BS CD SO`.trim().split(/\s+/));

// Currency question difficulty by hand; unlisted are 3.
const CURRENCY_D1 = new Set('JP GB IN RU CN MX US CA AU CH'.split(' '));
const CURRENCY_D2 = new Set(`
ZA KR TH BR TR SE NO DK PL IL AE SA EG NZ AR PH ID MY VN PK IS SG JM CL CO MA
NG`.trim().split(/\s+/));

// Calling codes known to keen quiz players; the others asked are 3.
const CALLING_D2 = new Set('GB FR DE JP CN IN AU ES'.split(' '));

module.exports = {
  tier, DISPLAY_NAME, NAME_IN_SENTENCE, PLURAL_NAME, COUNTRY_VARIANTS, CAPITAL_EXCLUDED,
  CURRENCY_EXCLUDED, CURRENCY_UNIT, CURRENCY_VARIANTS,
  CURRENCY_WORD_PLURAL, UNIT_NOT_A_DISTRACTOR,
  EURO_AREA, EURO_D1, CAPITAL_NOT_A_DISTRACTOR, FAMOUS_CITIES,
  CAPITAL_DISPLAY, CAPITAL_VARIANTS, CONTINENT_EXCLUDED,
  CONTINENT_TOO_OBVIOUS, CONTINENT_HARD, BORDER_EXCLUDED,
  BORDER_TRICKY_PAIRS, ONLY_NEIGHBOUR, CAPITAL_D1, CAPITAL_D2,
  CURRENCY_D1, CURRENCY_D2, CALLING_D2,
};
