// Runs inside the game's module, before it starts: the helpers the game's calls into the page use, and
// the data folder kept in the browser's database.

// A page string handed to the game as a C string it frees (0 for none).
Module.qdString = function (text) {
  if (text === null || text === undefined) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
};
Module.qdRead = function (pointer) {
  return UTF8ToString(pointer);
};

// The leaderboard and analytics files live in /data, which the browser's database keeps across visits.
// The game waits for it to be read back; a browser without the database plays with a folder that lasts
// as long as the page.
var qdDataSyncing = false;
var qdDataStored = false;
Module.qdSyncData = function () {
  // A tab that does not hold the data writes nothing back: its older copy would replace the other tab's.
  if (!qdDataStored || qdDataSyncing || !qdOwnsData) return;
  qdDataSyncing = true;
  FS.syncfs(false, function (error) {
    qdDataSyncing = false;
    if (error) console.warn('quizdown: the data folder was not saved', error);
  });
};
// Read back while the module still downloads and compiles (preInit runs as soon as this script has
// loaded, preRun only once the module is ready), so the database adds nothing to the time to the menu.
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (error) {
    console.warn('quizdown: no lasting data folder in this browser', error);
    return;
  }
  addRunDependency('quizdown-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('quizdown: the data folder could not be read back', error);
    else qdDataStored = true;
    removeRunDependency('quizdown-data');
  });
});

// Two tabs of the game would each write over the other's progress: the first to open holds this lock for
// as long as it stays open, and a later one plays without saving. A browser without locks (a page served
// to a phone over plain http, say) saves without one.
var qdOwnsData = true;
Module.qdOwnsData = function () {
  return qdOwnsData;
};
Module.preInit.push(function () {
  if (!navigator.locks) return;
  addRunDependency('quizdown-tab');
  var answered = false;
  var answer = function (owns) {
    if (answered) return;
    answered = true;
    qdOwnsData = owns;
    removeRunDependency('quizdown-tab');
  };
  navigator.locks.request('quizdown-data', { ifAvailable: true }, function (lock) {
    answer(lock !== null);
    // Held until the page goes.
    return lock ? new Promise(function () {}) : undefined;
  }).catch(function (error) {
    console.warn('quizdown: no lock on the saved data in this browser', error);
    answer(true);
  });
});
