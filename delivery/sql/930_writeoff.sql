-- Write-off rows after shipment: carrying held and delayed pieces of a notice
-- on to the notices its rows name, and the refreshes of both notices after.

set term ^ ;

-- Carries one kind of a notice's remaining pieces (x2 'H': the hold quantity
-- hqty to h_kesto; 'S': the delay quantity swing to swing_kesto) as notice
-- quantity of the same RWO colour and size on the named notice of the plant.
-- A missing RWO line or size line is added on the target. Each carried row
-- is marked (h_ysw / ysw = 1), so a second run carries nothing. A row that
-- names no notice, or one the plant does not have, refuses the whole call.
create or alter procedure sp_kesto_carrywriteoff (x1 integer, x2 char(1))
as
declare variable plant varchar(10);
declare variable tgt varchar(20);
declare variable tseq integer;
declare variable dseq integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable did integer;
declare variable psiz varchar(10);
declare variable q integer;
begin
  select tplant from tbl_kesto_m where seq = :x1 into :plant;
  if (row_count = 0) then
    exit;
  for select trim(coalesce(case when :x2 = 'H' then h_kesto else swing_kesto end, ''))
        from tbl_kesto_writeoff
        where seq = :x1
          and coalesce(case when :x2 = 'H' then hqty else swing end, 0) > 0
          and coalesce(case when :x2 = 'H' then h_ysw else ysw end, 0) <> 1
        into :tgt
  do
  begin
    if (tgt = '') then
      exception e_kesto_refused 'A size line with ' || case when :x2 = 'H' then 'held' else 'delayed' end
                                || ' pieces names no notice: nothing was carried.';
    if (not exists (select 1 from tbl_kesto_m where kesto = :tgt and tplant = :plant and seq <> :x1)) then
      exception e_kesto_refused 'Notice ' || :tgt || ' of plant ' || coalesce(:plant, '')
                                || ' is not found: nothing was carried.';
  end
  for select j_no, j2_job, rwo, acol, did, psiz,
             coalesce(case when :x2 = 'H' then hqty else swing end, 0),
             trim(case when :x2 = 'H' then h_kesto else swing_kesto end)
        from tbl_kesto_writeoff
        where seq = :x1
          and coalesce(case when :x2 = 'H' then hqty else swing end, 0) > 0
          and coalesce(case when :x2 = 'H' then h_ysw else ysw end, 0) <> 1
        order by j_no, j2_job, rwo, acol, did
        into :jno, :job, :rwo, :acol, :did, :psiz, :q, :tgt
  do
  begin
    select first 1 seq from tbl_kesto_m where kesto = :tgt and tplant = :plant and seq <> :x1 order by seq into :tseq;
    if (not exists (select 1 from tbl_kesto_rwo where seq = :tseq and j_no = :jno and j2_job = :job
                    and rwo = :rwo and acol = :acol)) then
    begin
      select coalesce(max(dseq), 0) + 1 from tbl_kesto_rwo where seq = :tseq into :dseq;
      insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, ordline, fwdt, exdt, ddt,
                                 adddt, addusr)
        select first 1 :tseq, :dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, ordline, fwdt, exdt, ddt,
               current_date, addusr
          from tbl_kesto_rwo where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
      if (row_count = 0) then
        insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, adddt)
          values (:tseq, :dseq, :jno, :job, :rwo, :acol, current_date);
    end
    update tbl_kesto_d set sqty = coalesce(sqty, 0) + :q
      where seq = :tseq and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
        and psiz is not distinct from :psiz;
    if (row_count = 0) then
      insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty, cstyle, pric, nnw)
        select first 1 :tseq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, :q, cstyle, pric, nnw
          from tbl_kesto_d where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
                             and did = :did;
    if (x2 = 'H') then
      update tbl_kesto_writeoff set h_ysw = 1
        where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol and did = :did;
    else
      update tbl_kesto_writeoff set ysw = 1
        where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol and did = :did;
  end
end^

-- The RWO totals and write-off rows of a notice and of every notice its rows
-- carry pieces to (x2 as above).
create or alter procedure sp_kesto_carryref (x1 integer, x2 char(1))
as
declare variable plant varchar(10);
declare variable tseq integer;
begin
  select tplant from tbl_kesto_m where seq = :x1 into :plant;
  if (row_count = 0) then
    exit;
  execute procedure sp_kesto_updrwosqty(:x1);
  execute procedure sp_kesto_updspqty(:x1);
  for select distinct m.seq from tbl_kesto_writeoff w
        join tbl_kesto_m m on m.kesto = trim(case when :x2 = 'H' then w.h_kesto else w.swing_kesto end)
                          and m.tplant = :plant and m.seq <> :x1
        where w.seq = :x1
        into :tseq
  do
  begin
    execute procedure sp_kesto_updrwosqty(:tseq);
    execute procedure sp_kesto_updspqty(:tseq);
  end
end^

create or alter procedure sp_kesto_swinghold_01 (x1 integer)
as
begin
  execute procedure sp_kesto_carrywriteoff(:x1, 'H');
end^

create or alter procedure sp_kesto_swinghold_ref (x1 integer)
as
begin
  execute procedure sp_kesto_carryref(:x1, 'H');
end^

create or alter procedure sp_kesto_swingbalance_01 (x1 integer)
as
begin
  execute procedure sp_kesto_carrywriteoff(:x1, 'S');
end^

create or alter procedure sp_kesto_swingbalance_ref (x1 integer)
as
begin
  execute procedure sp_kesto_carryref(:x1, 'S');
end^

set term ; ^

-- Contacts of the customers for the web copy of a notice: cust is the last
-- two characters of the notice number.
create table tbl_kesto_contact (
  cust    varchar(4) not null,
  contact varchar(50),
  telno   varchar(30),
  faxno   varchar(30),
  email   varchar(100),
  constraint pk_tbl_kesto_contact primary key (cust)
);
