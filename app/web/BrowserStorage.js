// The persistent data folder in IndexedDB: one entry per file or folder, keyed by its path, holding
// {timestamp, mode, contents}, in database <folder>, store FILE_DATA (the layout earlier versions of the
// page wrote, so their records still load). Our own code rather than the toolchain's IDBFS, which fails a
// whole load for one bad entry and can lose the error of a write that fails as it commits.
mergeInto(LibraryManager.library, {
  $VoxelsortStorage__deps: ['$FS'],
  $VoxelsortStorage: {
    // What the page tells the game; the numbers match BrowserStorage.cpp.
    kKept: 0, kLoaded: 1, kRefused: 2, kLoadFailed: 3, kWritten: 4, kWriteFailed: 5,
    kStore: 'FILE_DATA',
    kVersion: 21,

    folder: '',
    db: null,
    // Path -> what was last stored for it: its node, time and size, so a flush writes only what changed
    // (a Map, made in open: the library's objects are written out as text).
    stored: null,
    running: false,
    again: false,

    report: (kind, text) => {
      const top = stackSave();
      try {
        _voxelsort_storage_report(kind, allocateUTF8OnStack(text));
      } finally {
        stackRestore(top);
      }
    },
    describe: (error) => error ? (error.name ? `${error.name}: ${error.message}` : String(error)) : 'no reason given',

    open: (folder) => {
      const storage = VoxelsortStorage;
      storage.folder = folder;
      storage.stored = new Map();
      FS.mkdirTree(folder);
      storage.connect(1);
    },

    // A browser may fail an open now and then; only one that refuses every try plays without saving.
    kOpenAttempts: 3,
    kOpenRetryMs: 250,

    connect: (attempt) => {
      const storage = VoxelsortStorage;
      const refused = (error) => {
        if (attempt < storage.kOpenAttempts) {
          setTimeout(() => storage.connect(attempt + 1), storage.kOpenRetryMs);
        } else {
          storage.report(storage.kRefused, storage.describe(error));
        }
      };
      let request;
      try {
        request = indexedDB.open(storage.folder, storage.kVersion);
      } catch (error) {
        return refused(error);
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        const store = db.objectStoreNames.contains(storage.kStore)
          ? request.transaction.objectStore(storage.kStore) : db.createObjectStore(storage.kStore);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => {
        storage.db = request.result;
        storage.load();
      };
      request.onerror = (event) => {
        event.preventDefault();
        refused(request.error);
      };
    },

    // Every good entry becomes its file; a bad one moves to a key of its own outside the folder, so it is
    // kept, never read again, and never stops the rest from loading.
    load: () => {
      const storage = VoxelsortStorage;
      let transaction;
      try {
        transaction = storage.db.transaction(storage.kStore, 'readwrite');
      } catch (error) {
        return storage.report(storage.kLoadFailed, storage.describe(error));
      }
      const store = transaction.objectStore(storage.kStore);
      const kept = [];
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        const path = cursor.key;
        if (typeof path === 'string' && path.startsWith(storage.folder + '/')) {
          if (storage.restore(path, cursor.value)) {
            storage.remember(path);
          } else {
            const aside = `kept-aside ${new Date().toISOString()} ${path}`;
            store.put(cursor.value, aside);
            cursor.delete();
            kept.push(`Kept the unreadable stored entry ${path} aside as "${aside}"`);
          }
        }
        cursor.continue();
      };
      transaction.oncomplete = () => {
        kept.forEach((line) => storage.report(storage.kKept, line));
        storage.report(storage.kLoaded, '');
      };
      transaction.onabort = () => {
        storage.db = null;
        storage.report(storage.kLoadFailed, storage.describe(transaction.error));
      };
    },

    restore: (path, entry) => {
      if (!entry || typeof entry.mode !== 'number' || !(entry.timestamp instanceof Date) ||
          isNaN(entry.timestamp.getTime())) {
        return false;
      }
      try {
        if (FS.isDir(entry.mode)) {
          FS.mkdirTree(path);
        } else if (FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents)) {
          const contents = entry.contents;
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength));
        } else {
          return false;
        }
        FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
      } catch (error) {
        return false;
      }
      return true;
    },

    // What a file is now, to tell whether it changed since it was stored: a save renames a new file into
    // place, so its node changes even within the same millisecond.
    look: (path) => {
      const node = FS.lookupPath(path).node;
      const stat = FS.stat(path);
      return { node, time: stat.mtime.getTime(), size: stat.size, mode: stat.mode };
    },

    remember: (path) => VoxelsortStorage.stored.set(path, VoxelsortStorage.look(path)),

    // Every file and folder below the folder, with what it is now.
    local: () => {
      const found = new Map();
      const walk = (folder) => {
        for (const name of FS.readdir(folder)) {
          if (name === '.' || name === '..') continue;
          const path = `${folder}/${name}`;
          const now = VoxelsortStorage.look(path);
          found.set(path, now);
          if (FS.isDir(now.mode)) walk(path);
        }
      };
      walk(VoxelsortStorage.folder);
      return found;
    },

    // One write at a time; one asked for during another follows it. A failed write changes nothing that
    // is remembered, so the next one writes all that is still unstored.
    flush: () => {
      const storage = VoxelsortStorage;
      if (!storage.db) return;
      if (storage.running) {
        storage.again = true;
        return;
      }
      storage.running = true;
      const changed = new Map();
      let transaction;
      try {
        const local = storage.local();
        transaction = storage.db.transaction(storage.kStore, 'readwrite');
        const store = transaction.objectStore(storage.kStore);
        local.forEach((now, path) => {
          const was = storage.stored.get(path);
          if (was && was.node === now.node && was.time === now.time && was.size === now.size) return;
          const entry = { timestamp: new Date(now.time), mode: now.mode };
          if (FS.isFile(now.mode)) entry.contents = FS.readFile(path);
          store.put(entry, path);
          changed.set(path, now);
        });
        for (const path of storage.stored.keys()) {
          if (local.has(path)) continue;
          store.delete(path);
          changed.set(path, null);
        }
      } catch (error) {
        try {
          if (transaction) transaction.abort();
        } catch (ignored) {
          // Already ended: nothing of it was stored either way.
        }
        return storage.written(error);
      }
      transaction.oncomplete = () => {
        changed.forEach((now, path) => (now ? storage.stored.set(path, now) : storage.stored.delete(path)));
        storage.written(null);
      };
      transaction.onabort = () => storage.written(transaction.error);
    },

    written: (error) => {
      const storage = VoxelsortStorage;
      storage.running = false;
      storage.report(error === null ? storage.kWritten : storage.kWriteFailed, error === null ? '' : storage.describe(error));
      if (storage.again) {
        storage.again = false;
        storage.flush();
      }
    },
  },

  voxelsort_storage_open__deps: ['$VoxelsortStorage'],
  voxelsort_storage_open: function(folder) {
    VoxelsortStorage.open(UTF8ToString(folder));
  },

  voxelsort_storage_flush__deps: ['$VoxelsortStorage'],
  voxelsort_storage_flush: function() {
    VoxelsortStorage.flush();
  },
});
