// The folders of the player's files kept in the browser's storage: each an IDBFS folder, files in the page's
// memory copied to and from IndexedDB. The game's own file code runs on them unchanged (a new file renamed
// over the old, a damaged one moved aside), which a store of keys such as localStorage would need written
// again. Tabs of the game take turns through a Web Lock: load, change, hand back. IDBFS never answers a
// write that the storage failed later (its error handlers read the wrong `this`), and the game's fsync
// waits for that answer: every sync of these folders answers within a time limit, and one that hands files
// over is read back. The page is told once through Module.onKeptFilesLost.
Module.kivarroKeptFiles = (function () {
  var lockName = "kivarro-kept-files";
  var timeLimit = 3000;
  var folders = [];
  var kept = false;
  var refused = false;  // the folders are the page's memory only: nothing to hand over, no sync to fail
  var release = null;

  // `opening`: nothing of the player's will be kept; else this change was not.
  function lost(reason, opening) {
    var text = String((reason && (reason.message || reason.name)) || reason);
    console.warn("Kivarro: the browser's storage " + (opening ? "is refused: " : "failed: ") + text);
    if (Module.onKeptFilesLost) Module.onKeptFilesLost(text, opening);
  }

  function withinTime(start) {
    return new Promise(function (resolve) {
      var timer = setTimeout(function () {
        resolve(new Error("the browser's storage did not answer"));
      }, timeLimit);
      try {
        start(function (error) {
          clearTimeout(timer);
          resolve(error || null);
        });
      } catch (error) {
        clearTimeout(timer);
        resolve(error);
      }
    });
  }

  // Every file and folder of the page's copy stored with the same time as in IndexedDB, and nothing more.
  function storedAsInMemory(mount) {
    return withinTime(function (done) {
      IDBFS.getLocalSet(mount, function (error, local) {
        if (error) return done(error);
        IDBFS.getRemoteSet(mount, function (error, remote) {
          if (error) return done(error);
          var paths = Object.keys(local.entries);
          var same = paths.length === Object.keys(remote.entries).length && paths.every(function (path) {
            var stored = remote.entries[path];
            return stored && stored.timestamp.getTime() === local.entries[path].timestamp.getTime();
          });
          done(same ? null : new Error("the browser's storage did not keep the files (is it full?)"));
        });
      });
    });
  }

  function answerInTime() {
    if (IDBFS.kivarroAnswersInTime) return;
    var original = IDBFS.syncfs;
    IDBFS.syncfs = function (mount, populate, callback) {
      if (refused) return callback(null);
      withinTime(function (done) {
        original(mount, populate, done);
      })
        .then(function (error) {
          return error || populate ? error : storedAsInMemory(mount);
        })
        .then(function (error) {
          callback(error || null);
        });
    };
    IDBFS.kivarroAnswersInTime = true;
  }

  function sync(populate) {
    return new Promise(function (resolve) {
      FS.syncfs(populate, function (error) {
        resolve(error || null);
      });
    });
  }

  function takeTurn() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise(function (held) {
      navigator.locks
        .request(lockName, function () {
          return new Promise(function (done) {
            release = done;
            held();
          });
        })
        .catch(function () {
          held();
        });
    });
  }

  function endTurn() {
    if (release) release();
    release = null;
  }

  return {
    // The files' paths, for the page (the end card's best score, the touch controls' keys).
    scoresFile: "",
    settingsFile: "",
    // The folders of these files kept: 1 when they are the browser's storage's, 0 when they live only as
    // long as the page.
    open: async function (scoresFile, settingsFile) {
      this.scoresFile = scoresFile;
      this.settingsFile = settingsFile;
      try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("this browser has no storage for pages");
        answerInTime();
        [scoresFile, settingsFile].forEach(function (file) {
          var path = file.substring(0, file.lastIndexOf("/"));
          if (!path || folders.indexOf(path) >= 0) return;
          FS.mkdirTree(path);
          FS.mount(IDBFS, {}, path);
          folders.push(path);
        });
      } catch (error) {
        refused = true;
        lost(error, true);
        return 0;
      }
      await takeTurn();
      var error = await sync(true);
      endTurn();
      kept = !error;
      refused = !!error;
      if (error) lost(error, true);
      return kept ? 1 : 0;
    },
    // Before a change: what another tab stored meanwhile, loaded under the turn.
    beginChange: async function () {
      if (!kept) return 1;
      await takeTurn();
      var error = await sync(true);
      if (error) console.warn("Kivarro: the browser's storage could not be read again: " + error);
      return 1;
    },
    // After it: handed back and read back. 0 when the storage did not keep it.
    endChange: async function () {
      if (!kept) return 0;
      var error = await sync(false);
      endTurn();
      if (error) lost(error, false);
      return error ? 0 : 1;
    },
  };
})();
