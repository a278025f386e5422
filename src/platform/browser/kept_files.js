// The folders of the player's files kept in the browser's storage: each an IDBFS folder, files in the page's
// memory copied to and from IndexedDB. The game's own file code runs on them unchanged (a new file renamed
// over the old, a damaged one moved aside), which a store of keys such as localStorage would need written
// again. Tabs of the game take turns through a Web Lock: load, change, hand back. A storage that fails or
// never answers (IDBFS does not report every failed write) is found out by reading back what was stored,
// with a time limit; the page is told once through Module.onKeptFilesLost.
Module.kivarroKeptFiles = (function () {
  var lockName = "kivarro-kept-files";
  var timeLimit = 4000;
  var folders = [];
  var kept = false;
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

  function sync(populate) {
    return withinTime(function (done) {
      FS.syncfs(populate, done);
    });
  }

  // Every file and folder of the page's copy stored with the same time as in IndexedDB, and nothing more.
  function storedAsInMemory(folder) {
    var mount = FS.lookupPath(folder).node.mount;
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
        [scoresFile, settingsFile].forEach(function (file) {
          var path = file.substring(0, file.lastIndexOf("/"));
          if (!path || folders.indexOf(path) >= 0) return;
          FS.mkdirTree(path);
          FS.mount(IDBFS, {}, path);
          folders.push(path);
        });
      } catch (error) {
        lost(error, true);
        return 0;
      }
      await takeTurn();
      var error = await sync(true);
      endTurn();
      kept = !error;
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
      for (var i = 0; !error && i < folders.length; i++) error = await storedAsInMemory(folders[i]);
      endTurn();
      if (error) lost(error, false);
      return error ? 0 : 1;
    },
  };
})();
